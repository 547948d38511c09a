#pragma once
// The rewarded unit: a video the player watches for a reward. EventComplete tells the screens
// that the ad shown last has earned its reward; each screen grants it when IsContext(its token)
// holds. The reward of a show is granted once, when both the service's reward report and the
// end of the show have come, in either order:
//   reward, then close   EventComplete at the close, before the EventClose listeners
//   close, then reward   EventComplete when the reward comes, after EventClose
//   close, no reward     EventClose only
// A second reward report for the same show, a reward from an ad object that was never shown,
// and a reward of an earlier show once the next one has begun grant nothing. A reward that
// comes after the unit has started loading again still counts for the show that earned it: the
// shown ad object keeps its reward handler until the next show.
#include <memory>
#include <string>

#include "engine/core/event.hpp"
#include "game/ads/ad_item.hpp"
#include "sdk/ads/ad_objects.hpp"

namespace qw::sdk {
class AdService;
}

namespace qw::game {

class AdReward final : public AdItem {
  public:
    AdReward(std::string adId, sdk::AdService& sdk);
    ~AdReward() override;

    Event<AdReward&> EventComplete;
    bool isEarnedReward = false;  // the service reported the reward of the current show
    std::shared_ptr<sdk::RewardedAd> rewardedAd;  // the ad object of the current load

    void RequestRewardAd();

    // The ad object's reports.
    void HandleRewardedAdLoaded();
    void HandleRewardedAdFailedToLoad(const sdk::AdError& error);
    void HandleRewardedAdOpening();
    void HandleRewardedAdFailedToShow(const sdk::AdError& error);
    void HandleUserEarnedReward(const sdk::Reward& reward);
    void HandleRewardedAdClosed();

  protected:
    void OnLoad() override;
    void OnShow(const void* showContext) override;
    void OnClose() override;

  private:
    // An ad object with the unit's reward handler on it.
    struct RewardListener {
        std::shared_ptr<sdk::RewardedAd> ad;
        EventToken token = 0;
        void Reset();
    };

    void UnRegAd();
    void EmitEarnedReward();
    void OnRewardFrom(const sdk::RewardedAd* source, const sdk::Reward& reward);

    sdk::AdService& sdk_;
    RewardListener current_;  // the reward handler on rewardedAd
    RewardListener shown_;    // on the ad object of the last show, after a reload replaced it
    const sdk::RewardedAd* shownAd_ = nullptr;  // the ad object of the last show
    bool rewardGranted_ = false;                // EventComplete ran for the last show
};

}  // namespace qw::game
