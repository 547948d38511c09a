/*
 * Carries an ad object's requests to the service that made it and brings the service's reports
 * back to the game's event handlers. LoadAd and Show lock the weakly held backend just for the
 * call. Reports enter through Post or PostTo, wait in the main-thread queue and reach Deliver,
 * which calls the virtual Raise. Raise runs from the most derived class down to AdObject, each
 * level taking the reports it has events for; one that no level takes ends as a log line.
 */
#include "sdk/ads/ad_objects.hpp"

#include <utility>

#include "engine/core/log.hpp"
#include "engine/core/main_thread_queue.hpp"

namespace qw::sdk {

const char* AdFormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial:
            return "interstitial";
        case AdFormat::Rewarded:
            return "rewarded";
        case AdFormat::Banner:
            return "banner";
    }
    // Reached only by a value outside the enum, such as one cast from an integer.
    return "?";
}

const char* AdReportName(AdReport report) {
    switch (report) {
        case AdReport::Loaded:
            return "loaded";
        case AdReport::FailedToLoad:
            return "load-failed";
        case AdReport::Opening:
            return "opening";
        case AdReport::Closed:
            return "closed";
        case AdReport::FailedToShow:
            return "show-failed";
        case AdReport::EarnedReward:
            return "reward";
    }
    return "?";
}

AdObject::AdObject(AdFormat format, std::string adUnitId, std::weak_ptr<AdBackend> backend,
                   std::shared_ptr<MainThreadQueue> mainThread)
    : format_(format),
      adUnitId_(std::move(adUnitId)),
      backend_(std::move(backend)),
      mainThread_(std::move(mainThread)) {}

void AdObject::LoadAd(const AdRequest& request) {
    if (auto service = backend()) {
        service->RequestLoad(*this, request);
    } else {
        // The failure goes through the queue too, so a handler that answers it by calling LoadAd
        // again does not recurse into itself.
        Post(AdReport::FailedToLoad, {AdError::kShutDown, "the ad service has shut down"});
    }
}

void FullScreenAd::Show() {
    if (auto service = backend()) {
        service->RequestShow(*this);
    } else {
        Post(AdReport::FailedToShow, {AdError::kShutDown, "the ad service has shut down"});
    }
}

void AdObject::Post(AdReport report, AdError error, Reward reward) {
    // Without a queue the report is dropped. weak_from_this is empty unless a shared_ptr owns the
    // ad, so reports of an ad held any other way are queued and then lost at the lock.
    if (mainThread_)
        PostTo(weak_from_this(), *mainThread_, report, std::move(error), std::move(reward));
}

void AdObject::PostTo(const std::weak_ptr<AdObject>& ad, MainThreadQueue& mainThread,
                      AdReport report, AdError error, Reward reward) {
    // The object is locked on the main thread only, so it is never destroyed elsewhere.
    mainThread.Post([ad, report, error = std::move(error), reward = std::move(reward)] {
        // Holding self keeps the ad alive while its handlers run, even if one of them drops the
        // game's last reference.
        if (auto self = ad.lock()) self->Deliver(report, error, reward);
    });
}

bool AdObject::Raise(AdReport report, const AdError& error, const Reward&) {
    switch (report) {
        case AdReport::Loaded:
            OnAdLoaded.Raise();
            return true;
        case AdReport::FailedToLoad:
            OnAdFailedToLoad.Raise(error);
            return true;
        case AdReport::Opening:
            OnAdOpening.Raise();
            return true;
        case AdReport::Closed:
            OnAdClosed.Raise();
            return true;
        // Subclasses with these events take them before calling here, so this is reached by an
        // EarnedReward for an interstitial, or by either one for a banner.
        case AdReport::FailedToShow:
        case AdReport::EarnedReward:
            return false;
    }
    return false;
}

void AdObject::Deliver(AdReport report, const AdError& error, const Reward& reward) {
    if (!Raise(report, error, reward))
        Log::Error(std::string("ad unit '") + adUnitId_ + "': the ad service reported '" +
                   AdReportName(report) + "', which a " + AdFormatName(format_) +
                   " ad does not have; ignored");
}

bool FullScreenAd::Raise(AdReport report, const AdError& error, const Reward& reward) {
    if (report != AdReport::FailedToShow) return AdObject::Raise(report, error, reward);
    OnAdFailedToShow.Raise(error);
    return true;
}

InterstitialAd::InterstitialAd(std::string adUnitId, std::weak_ptr<AdBackend> backend,
                               std::shared_ptr<MainThreadQueue> mainThread)
    : FullScreenAd(AdFormat::Interstitial, std::move(adUnitId), std::move(backend),
                   std::move(mainThread)) {}

RewardedAd::RewardedAd(std::string adUnitId, std::weak_ptr<AdBackend> backend,
                       std::shared_ptr<MainThreadQueue> mainThread)
    : FullScreenAd(AdFormat::Rewarded, std::move(adUnitId), std::move(backend),
                   std::move(mainThread)) {}

// The other five reports go up the chain: FailedToShow stops in FullScreenAd, Loaded goes on to
// AdObject.
bool RewardedAd::Raise(AdReport report, const AdError& error, const Reward& reward) {
    if (report != AdReport::EarnedReward) return FullScreenAd::Raise(report, error, reward);
    OnUserEarnedReward.Raise(reward);
    return true;
}

BannerView::BannerView(std::string adUnitId, AdSize size, AdPosition position,
                       std::weak_ptr<AdBackend> backend,
                       std::shared_ptr<MainThreadQueue> mainThread)
    : AdObject(AdFormat::Banner, std::move(adUnitId), std::move(backend), std::move(mainThread)),
      size_(size),
      position_(position) {}

}  // namespace qw::sdk
