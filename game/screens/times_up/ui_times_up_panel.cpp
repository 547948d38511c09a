/*
 * Handles the choice made when the level clock has run out. Coins and the ad both end in
 * AddTimePlay, which extends the level, sets it going and hides the panel, while giving up passes
 * to the lives-lost screen.
 */
#include "game/screens/times_up/ui_times_up_panel.hpp"

#include "engine/core/assert.hpp"
#include "engine/ui/button.hpp"
#include "game/ads/ad_manager.hpp"
#include "game/ads/ad_reward.hpp"
#include "game/app/game_mgr.hpp"
#include "game/content/player_data.hpp"
#include "game/level/level.hpp"
#include "game/screens/lives/ui_live_lost_panel.hpp"
#include "game/screens/rewarded_offer.hpp"
#include "game/screens/ui_manager.hpp"

namespace qw::game {

void UITimesUpPanel::OnFirstFrame() {
    QW_ASSERT(buttonClose && buttonCoin && buttonAd, "the time's-up screen lacks a button");
    buttonClose->onClick.Add(this, &UITimesUpPanel::ButtonCloseOnClick);
    buttonCoin->onClick.Add(this, &UITimesUpPanel::ButtonCoinOnClick);
    buttonAd->onClick.Add(this, &UITimesUpPanel::ButtonAdOnClick);
    AdReward* unit = AdManager::GetReward(AdManager::RewardId);
    QW_ASSERT(unit, "the rewarded ad unit is not registered");
    ad = unit;
    unit->EventComplete.Add(this, &UITimesUpPanel::OnAdComplete);
}

void UITimesUpPanel::ButtonCloseOnClick() {
    if (!IsShown()) return;  // a second tap in the frame that gave up
    Hide();
    // The lookup also finds hidden screens, so the lives-lost screen is reached before it has been
    // shown.
    UIManager::Get<UILiveLostPanel>()->Show();
}

void UITimesUpPanel::ButtonCoinOnClick() {
    // Once per showing: a second tap in the frame that bought the time buys nothing more.
    if (!IsShown()) return;
    // When the coins are refused the panel stays open, leaving the ad and giving up to choose
    // from.
    if (PlayerData::Ins().SpendCoin(kExtraTimePrice)) AddTimePlay();
}

void UITimesUpPanel::ButtonAdOnClick() {
    if (!IsShown()) return;
    if (AdReward* unit = ad.get()) OfferRewardedAd(*unit, this);
}

void UITimesUpPanel::OnAdComplete(AdReward& adItem) {
    // The shop listens to the same unit; an ad begun there adds no time here.
    if (adItem.IsContext(this)) AddTimePlay();
}

void UITimesUpPanel::AddTimePlay() {
    if (Level* level = GameMgr::ins ? GameMgr::ins->curLevel() : nullptr) {
        // Time is added before play resumes, or the clock would restart at its limit: with 300 s
        // played of 300, play goes on from 240.
        level->AddTime(kExtraTime);
        level->Play();
    }
    Hide();
}

}  // namespace qw::game
