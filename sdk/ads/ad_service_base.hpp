#pragma once
// What both ad services share: they make the ad objects bound to themselves and to the
// world's main-thread queue, keep the request configuration, and hand the start-up's
// completion to the main thread. A service is made with std::make_shared (its ad objects hold
// it weakly: once it is gone, their loads and shows fail).
#include <memory>
#include <string>

#include "sdk/ads/ad_service.hpp"

namespace qw {
class MainThreadQueue;
}

namespace qw::sdk {

class AdServiceBase : public AdService,
                      public AdBackend,
                      public std::enable_shared_from_this<AdServiceBase> {
  public:
    explicit AdServiceBase(std::shared_ptr<MainThreadQueue> mainThread);

    void Initialize(InitCompletion onComplete) override;
    void SetRequestConfiguration(const RequestConfiguration& configuration) override;
    std::shared_ptr<InterstitialAd> CreateInterstitialAd(const std::string& adUnitId) override;
    std::shared_ptr<RewardedAd> CreateRewardedAd(const std::string& adUnitId) override;
    std::shared_ptr<BannerView> CreateBannerView(const std::string& adUnitId, AdSize size,
                                                 AdPosition position) override;

    const RequestConfiguration& requestConfiguration() const { return configuration_; }
    bool initialized() const { return initialized_; }
    const std::shared_ptr<MainThreadQueue>& mainThread() const { return mainThread_; }

  protected:
    // Starts the networks; the implementation calls CompleteInitialization when they are up.
    virtual void StartNetworks() = 0;
    // Runs every completion given to Initialize on the main thread, at the next frame's start.
    // Any thread.
    void CompleteInitialization(InitializationStatus status);
    // A newly made ad object, for services that keep track of them.
    virtual void OnAdCreated(const std::shared_ptr<AdObject>&) {}

  private:
    std::weak_ptr<AdBackend> Backend();

    std::shared_ptr<MainThreadQueue> mainThread_;
    RequestConfiguration configuration_;
    InitCompletion pending_;
    bool initialized_ = false;  // the completion has run
    bool starting_ = false;
};

}  // namespace qw::sdk
