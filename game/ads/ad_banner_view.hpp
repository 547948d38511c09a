#pragma once
// AdBannerView: a banner ad at the bottom of the screen. It waits until the ad service is
// ready, requests a banner for the manager's BannerId, and requests again 10 s after every
// failed load, for as long as it lives. A loaded banner stays; at most one retry is pending.
#include <memory>

#include "engine/core/component.hpp"
#include "sdk/ads/ad_objects.hpp"

namespace qw::game {

class AdBannerView : public Component {
  public:
    static constexpr float kRetrySeconds = 10;

    std::shared_ptr<sdk::BannerView> bannerView;  // the banner of the current request

    // The banner's reports.
    void HandleOnAdLoaded();
    void HandleOnAdFailedToLoad(const sdk::AdError& error);
    void HandleOnAdOpened();
    void HandleOnAdClosed();

    // For the automation dump: "waiting" (for the ad service), "requested", "loaded",
    // "retrying" (after a failure).
    const char* stateName() const;
    int requests() const { return requests_; }

  protected:
    void OnFirstFrame() override;

  private:
    enum class State { Waiting, Requested, Loaded, Retrying };

    Task WaitSdkComplete();
    void RequestBanner();
    void UnRegAd();
    Task ReRequest();

    State state_ = State::Waiting;
    int requests_ = 0;
};

}  // namespace qw::game
