#include "game/screens/shop/ui_shop_panel.hpp"

#include "engine/core/assert.hpp"
#include "engine/ui/button.hpp"
#include "game/screens/coins/collect_coin_view.hpp"
#include "game/screens/ui_manager.hpp"

namespace qw::game {

void UIShopPanel::OnCreate() {
    QW_ASSERT(buttonAd && buttonClose && colloctCoinView, "the shop lacks a button or its coins");
    buttonClose->onClick.Add(this, &UIShopPanel::ButtonCloseOnClick);
    onCollected_ = [] {};
}

void UIShopPanel::ButtonCloseOnClick() {
    Hide();
}

}  // namespace qw::game
