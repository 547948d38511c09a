/*
 * Assembles the shop on the shared ribbon dialog: a coin counter on the panel, a card with the
 * reward and the ad button, and the coin flight between them. It only builds and wires. The
 * buttons and the coin view go into the UIShopPanel component, whose OnCreate asserts them and
 * binds the clicks, so they must be set before the screen tree is activated.
 */
#include "game/screens/shop/shop_layout.hpp"

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/effects/sound_hooks.hpp"
#include "game/screens/coins/coin_counter_layout.hpp"
#include "game/screens/coins/text_player_coin.hpp"
#include "game/screens/ribbon_dialog_layout.hpp"
#include "game/screens/shop/ui_shop_panel.hpp"
#include "game/widgets/widgets.hpp"

namespace qw::game {

namespace {

constexpr Vec2 kPanelSize{900, 1080};
constexpr Vec2 kOfferSize{760, 620};
constexpr Vec2 kButtonSize{460, 140};

}  // namespace

UIShopPanel* BuildShopScreen(GameObject& parent) {
    RibbonDialog d = BuildRibbonDialog(parent, "UIShopPanel", "SHOP", kPanelSize, true);
    auto* panel = d.root->AddComponent<UIShopPanel>();
    panel->buttonClose = d.close;

    // Anchored to the panel's top centre, 110 below the edge. The counter is kept because the coin
    // flight needs it as its target.
    TextPlayerCoin* counter =
        BuildCoinCounter(*d.panel, "coins", {0.5f, 1}, {kCoinCounterSize.x * 0.1f, -110});

    GameObject* offer = Child(*d.panel, "offer", {0, -80}, kOfferSize);
    Decor(*offer, Art(*offer, "ui/panel_inner"))->type = Image::Type::Sliced;
    // The stack is 150 above the offer's centre, and the offer is 80 below the panel's: 150 - 80 =
    // 70, the start height given to BuildCollectCoinView. Moving either one means changing that
    // number too.
    GameObject* stack = Child(*offer, "coinStack", {0, 150}, {260, 220});
    Decor(*stack, Art(*stack, "ui/coin_stack"));
    // Made from the constant that the panel credits, so text and payout stay equal: 50 gives
    // "+50".
    const std::string reward = "+" + std::to_string(UIShopPanel::kAdReward);
    ShadowedLabel(*Child(*offer, "reward", {0, -10}, {400, 110}), reward, 100,
                  Color::Rgb(0xffc629));
    Label(*Child(*offer, "announce", {0, -95}, {700, 60}), "for every video you watch", 44, kInk);

    GameObject* button = Child(*offer, "buttonAd", {0, -215}, kButtonSize);
    AddImage(*button, "ui/button_orange", Image::Type::Sliced);
    panel->buttonAd = button->AddComponent<Button>();
    button->AddComponent<ButtonClickSound>();
    GameObject* badge = Child(*button, "icon", {-135, 6}, {90, 90});
    Decor(*badge, Art(*badge, "ui/icon_ad"));
    ShadowedLabel(*Child(*button, "label", {40, 8}, {300, 90}), "WATCH", 58, Color::White());

    // The coins leave from the stack on the offer.
    panel->colloctCoinView = BuildCollectCoinView(*d.root, *counter, {0, 70});
    return panel;
}

}  // namespace qw::game
