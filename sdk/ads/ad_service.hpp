#pragma once
// AdService: the mobile advertising service as the game sees it. It starts the ad networks,
// takes the request configuration (test devices) and makes the ad objects (ad_objects.hpp).
// Two implementations: the house ads that real players see (house/house_ad_service.hpp) and a
// scripted one for tests and the headless driver (scripted/scripted_ad_service.hpp).
//
// Every callback, the start-up's completion included, runs on the main thread at the start of
// a frame; none runs inside the call that caused it.
#include <functional>
#include <memory>
#include <string>

#include "sdk/ads/ad_objects.hpp"
#include "sdk/ads/ad_types.hpp"

namespace qw::sdk {

class AdService {
  public:
    using InitCompletion = std::function<void(const InitializationStatus&)>;

    virtual ~AdService() = default;

    // Starts the ad networks; onComplete follows when they have started.
    virtual void Initialize(InitCompletion onComplete) = 0;
    virtual void SetRequestConfiguration(const RequestConfiguration& configuration) = 0;

    virtual std::shared_ptr<InterstitialAd> CreateInterstitialAd(const std::string& adUnitId) = 0;
    virtual std::shared_ptr<RewardedAd> CreateRewardedAd(const std::string& adUnitId) = 0;
    virtual std::shared_ptr<BannerView> CreateBannerView(const std::string& adUnitId, AdSize size,
                                                         AdPosition position) = 0;

    // For the automation dump: which service this is and what it shows, as a JSON object.
    virtual std::string StateJson() const = 0;
};

}  // namespace qw::sdk
