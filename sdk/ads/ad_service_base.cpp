/*
 * Gathers start-up callbacks and makes ad objects bound to the service. Initialize and the task
 * queued by CompleteInitialization share pending_ and starting_ without a lock, so Initialize
 * belongs on the main thread.
 */
#include "sdk/ads/ad_service_base.hpp"

#include <utility>

#include "engine/core/main_thread_queue.hpp"

namespace qw::sdk {

AdServiceBase::AdServiceBase(std::shared_ptr<MainThreadQueue> mainThread)
    : mainThread_(std::move(mainThread)) {}

void AdServiceBase::Initialize(InitCompletion onComplete) {
    // A call while the networks start waits with the first; a later one starts them again.
    InitCompletion previous = std::move(pending_);
    // Each call wraps the chain before it: after Initialize(a) and Initialize(b), pending_ runs a,
    // then b, with the same status.
    pending_ = [previous = std::move(previous),
                next = std::move(onComplete)](const InitializationStatus& status) {
        if (previous) previous(status);
        if (next) next(status);
    };
    if (starting_) return;
    starting_ = true;
    StartNetworks();
}

void AdServiceBase::CompleteInitialization(InitializationStatus status) {
    std::weak_ptr<AdServiceBase> weak = weak_from_this();
    mainThread_->Post([weak, status = std::move(status)] {
        auto self = weak.lock();
        if (!self) return;
        self->initialized_ = true;
        // State is reset before the callbacks run, so one that calls Initialize again begins a new
        // start instead of joining the finished one.
        InitCompletion done = std::move(self->pending_);
        self->pending_ = {};
        self->starting_ = false;
        if (done) done(status);
    });
}

void AdServiceBase::SetRequestConfiguration(const RequestConfiguration& configuration) {
    configuration_ = configuration;
}

std::weak_ptr<AdBackend> AdServiceBase::Backend() {
    // shared_from_this throws std::bad_weak_ptr when no shared_ptr owns the service, so its
    // constructor cannot create ads.
    return std::static_pointer_cast<AdBackend>(shared_from_this());
}

std::shared_ptr<InterstitialAd> AdServiceBase::CreateInterstitialAd(const std::string& adUnitId) {
    auto ad = std::make_shared<InterstitialAd>(adUnitId, Backend(), mainThread_);
    // An override that stores this shared_ptr keeps the ad alive after the game drops it.
    OnAdCreated(ad);
    return ad;
}

std::shared_ptr<RewardedAd> AdServiceBase::CreateRewardedAd(const std::string& adUnitId) {
    auto ad = std::make_shared<RewardedAd>(adUnitId, Backend(), mainThread_);
    OnAdCreated(ad);
    return ad;
}

std::shared_ptr<BannerView> AdServiceBase::CreateBannerView(const std::string& adUnitId,
                                                            AdSize size, AdPosition position) {
    auto ad = std::make_shared<BannerView>(adUnitId, size, position, Backend(), mainThread_);
    OnAdCreated(ad);
    return ad;
}

}  // namespace qw::sdk
