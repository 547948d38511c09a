#include "game/screens/lives/ui_live_reward_panel.hpp"

#include <string>

#include "engine/core/assert.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "game/ads/ad_manager.hpp"
#include "game/ads/ad_reward.hpp"
#include "game/content/player_data.hpp"
#include "game/player/player_live_data.hpp"
#include "game/screens/rewarded_offer.hpp"
#include "game/screens/ui_manager.hpp"

namespace qw::game {

void UILiveRewardPanel::OnFirstFrame() {
    QW_ASSERT(PlayerLiveData::ins, "the refill screen is shown before the lives keeper exists");
    QW_ASSERT(buttonClose && buttonAd && buttonCoin, "the refill screen lacks a button");
    PlayerLiveData::ins->EventLive.Add(this, &UILiveRewardPanel::OnLiveChange);
    buttonClose->onClick.Add(this, &UILiveRewardPanel::ButtonCloseOnClick);
    buttonAd->onClick.Add(this, &UILiveRewardPanel::ButtonAdOnClick);
    buttonCoin->onClick.Add(this, &UILiveRewardPanel::ButtonCoinOnClick);
    AdReward* unit = AdManager::GetReward(AdManager::RewardId);
    QW_ASSERT(unit, "the rewarded ad unit is not registered");
    ad = unit;
    unit->EventComplete.Add(this, &UILiveRewardPanel::OnRewardComplete);
}

void UILiveRewardPanel::OnShow() {
    // The lives keeper may not have subscribed this screen yet (its first frame comes later):
    // the labels are right from the first frame shown all the same.
    if (PlayerLiveData::ins) OnLiveChange();
}

void UILiveRewardPanel::OnLiveChange() {
    QW_ASSERT(textLive && goFull && goNotFull, "the refill screen lacks its labels or groups");
    PlayerLiveData& lives = *PlayerLiveData::ins;
    textLive->text = std::to_string(lives.live);
    goFull->SetActive(lives.IsFull());
    goNotFull->SetActive(!lives.IsFull());
}

void UILiveRewardPanel::OnUpdate() {
    if (textNextTime && PlayerLiveData::ins)
        textNextTime->text = PlayerLiveData::ins->NextAddTimeText2();
}

void UILiveRewardPanel::ButtonCloseOnClick() {
    Hide();
}

void UILiveRewardPanel::ButtonAdOnClick() {
    if (!IsShown() || PlayerLiveData::ins->IsFull()) return;
    if (AdReward* unit = ad.get()) OfferRewardedAd(*unit, this);
}

void UILiveRewardPanel::OnRewardComplete(AdReward& adItem) {
    if (adItem.IsContext(this)) PlayerLiveData::ins->AddLive(kAdLives);
}

void UILiveRewardPanel::ButtonCoinOnClick() {
    // Coins are never spent on lives that cannot be added: a second tap in the frame of a
    // refill finds the lives full and buys nothing.
    if (!IsShown() || PlayerLiveData::ins->IsFull()) return;
    if (PlayerData::Ins().SpendCoin(kRefillPrice)) PlayerLiveData::ins->AddLive(kRefillLives);
}

}  // namespace qw::game
