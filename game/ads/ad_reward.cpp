/*
 * Adds the reward to the load and show cycle. A reward report sets isEarnedReward, and the end of
 * a show moves the status off Show; both paths then call EmitEarnedReward, and the one that comes
 * second raises EventComplete. The reward handler is kept by token, apart from the other handlers,
 * so that it can outlive a reload, and shownAd_ tells whose reward counts.
 */
#include "game/ads/ad_reward.hpp"

#include <utility>

#include "engine/core/log.hpp"
#include "sdk/ads/ad_service.hpp"

namespace qw::game {

void AdReward::RewardListener::Reset() {
    // Once reset, the listener is empty, so a repeated Reset does nothing.
    if (ad && token) ad->OnUserEarnedReward.Remove(token);
    ad.reset();
    token = 0;
}

AdReward::AdReward(std::string id, sdk::AdService& sdk) : sdk_(sdk) {
    adId = std::move(id);
}

AdReward::~AdReward() {
    // The reward handlers capture this, so they come off both ad objects before the unit goes.
    current_.Reset();
    shown_.Reset();
}

void AdReward::OnLoad() {
    RequestRewardAd();
}

void AdReward::RequestRewardAd() {
    UnRegAd();
    rewardedAd = sdk_.CreateRewardedAd(adId);
    rewardedAd->OnAdLoaded.Add(this, &AdReward::HandleRewardedAdLoaded);
    rewardedAd->OnAdFailedToLoad.Add(this, &AdReward::HandleRewardedAdFailedToLoad);
    rewardedAd->OnAdOpening.Add(this, &AdReward::HandleRewardedAdOpening);
    rewardedAd->OnAdFailedToShow.Add(this, &AdReward::HandleRewardedAdFailedToShow);
    // Used only as an identity to compare with shownAd_. A shared pointer in the handler would
    // make the ad object keep itself alive.
    const sdk::RewardedAd* source = rewardedAd.get();
    current_.ad = rewardedAd;
    current_.token = rewardedAd->OnUserEarnedReward.Add(
        this, [this, source](const sdk::Reward& reward) { OnRewardFrom(source, reward); });
    rewardedAd->OnAdClosed.Add(this, &AdReward::HandleRewardedAdClosed);
    rewardedAd->LoadAd(sdk::AdRequest::Builder().Build());
}

void AdReward::UnRegAd() {
    if (!rewardedAd) return;
    rewardedAd->OnAdLoaded.Remove(this, &AdReward::HandleRewardedAdLoaded);
    rewardedAd->OnAdFailedToLoad.Remove(this, &AdReward::HandleRewardedAdFailedToLoad);
    rewardedAd->OnAdOpening.Remove(this, &AdReward::HandleRewardedAdOpening);
    rewardedAd->OnAdFailedToShow.Remove(this, &AdReward::HandleRewardedAdFailedToShow);
    rewardedAd->OnAdClosed.Remove(this, &AdReward::HandleRewardedAdClosed);
    // A show closes without a reward, and the reload 1 s later arrives here: the handler moves to
    // shown_, and a reward at 3 s is still granted. Holding the object there also keeps its
    // address from being reused by a new ad while shownAd_ refers to it.
    if (rewardedAd.get() == shownAd_ && !rewardGranted_) {
        // The show this object made may still report its reward: keep listening for it.
        shown_.Reset();
        shown_ = std::move(current_);
        current_ = {};
    } else {
        current_.Reset();
    }
    rewardedAd.reset();
}

void AdReward::OnShow(const void*) {
    // From here on only the reward of this show counts.
    shown_.Reset();
    // Set before the ad object's Show, so a reward reported during that call is matched to this
    // show.
    shownAd_ = rewardedAd.get();
    isEarnedReward = false;
    rewardGranted_ = false;
    rewardedAd->Show();
}

void AdReward::OnClose() {
    EmitEarnedReward();
}

void AdReward::EmitEarnedReward() {
    // A reward that arrives during the show stops here; OnClose calls again once the status is
    // Closed.
    if (!isEarnedReward || status == AdStatus::Show || rewardGranted_) return;
    // Marked before the event is raised, so a listener that causes another report can't grant the
    // reward twice.
    rewardGranted_ = true;
    shown_.Reset();
    EventComplete.Raise(*this);
}

void AdReward::OnRewardFrom(const sdk::RewardedAd* source, const sdk::Reward& reward) {
    // Before the first show shownAd_ is null, so no reward passes.
    if (source != shownAd_) {
        Log::Error("rewarded ad unit '" + adId +
                   "': the ad service reported a reward for an ad that was not shown; ignored");
        return;
    }
    HandleUserEarnedReward(reward);
}

void AdReward::HandleRewardedAdLoaded() {
    EmitLoaded();
}

void AdReward::HandleRewardedAdFailedToLoad(const sdk::AdError&) {
    EmitLoadError();
}

void AdReward::HandleRewardedAdOpening() {}

// A failed show ends through OnClose too, so a reward already reported for it is still granted.
void AdReward::HandleRewardedAdFailedToShow(const sdk::AdError&) {
    EmitShowError();
}

void AdReward::HandleUserEarnedReward(const sdk::Reward&) {
    isEarnedReward = true;
    EmitEarnedReward();
}

void AdReward::HandleRewardedAdClosed() {
    EmitClose();
}

}  // namespace qw::game
