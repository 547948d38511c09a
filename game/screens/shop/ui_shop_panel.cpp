/*
 * Pays coins for rewarded ads: a tap offers the ad with this panel as its context, and the unit's
 * completion event leads to the payout. The handlers are bound in OnCreate, after the layout has
 * set the buttons and the coin view.
 */
#include "game/screens/shop/ui_shop_panel.hpp"

#include "engine/core/assert.hpp"
#include "engine/ui/button.hpp"
#include "game/ads/ad_manager.hpp"
#include "game/ads/ad_reward.hpp"
#include "game/screens/coins/collect_coin_view.hpp"
#include "game/screens/rewarded_offer.hpp"
#include "game/screens/ui_manager.hpp"

namespace qw::game {

void UIShopPanel::OnCreate() {
    AdReward* unit = AdManager::GetReward(AdManager::RewardId);
    QW_ASSERT(unit, "the rewarded ad unit is not registered");
    adReward = unit;
    unit->EventComplete.Add(this, &UIShopPanel::Ad_EventComplete);
    QW_ASSERT(buttonAd && buttonClose && colloctCoinView, "the shop lacks a button or its coins");
    buttonAd->onClick.Add(this, &UIShopPanel::ButtonAdOnClick);
    buttonClose->onClick.Add(this, &UIShopPanel::ButtonCloseOnClick);
    // Calling an empty std::function throws, so a callback that does nothing is stored instead.
    onCollected_ = [] {};
}

void UIShopPanel::ButtonAdOnClick() {
    if (!IsShown()) return;
    if (AdReward* unit = adReward.get()) OfferRewardedAd(*unit, this);
}

void UIShopPanel::ButtonCloseOnClick() {
    Hide();
}

// The time's-up panel listens to the same ad unit, so the context check keeps an ad begun there
// from paying coins here.
void UIShopPanel::Ad_EventComplete(AdReward& obj) {
    if (obj.IsContext(this)) colloctCoinView->Collect(kAdReward, onCollected_);
}

}  // namespace qw::game
