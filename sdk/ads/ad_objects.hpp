#pragma once
// The ad objects the game holds: an interstitial, a rewarded ad or a banner, each one
// placement of one ad unit. The game subscribes to an object's events, then asks it to load
// and (full-screen ads) to show; the service answers through the events.
//
// Every event is raised on the main thread at the start of a frame, before any hook runs, and
// never inside LoadAd or Show: the service hands its reports over with Post, from whatever
// thread it is on, and the world's main-thread queue delivers them. An object the game has
// dropped gets nothing more; a report for a format that has no such event (a reward for an
// interstitial) is an error line naming the unit, and raises nothing.
#include <memory>
#include <string>

#include "engine/core/event.hpp"
#include "sdk/ads/ad_types.hpp"

namespace qw {
class MainThreadQueue;
}

namespace qw::sdk {

class AdBackend;
class FullScreenAd;

enum class AdReport { Loaded, FailedToLoad, Opening, Closed, FailedToShow, EarnedReward };
const char* AdReportName(AdReport report);

class AdObject : public std::enable_shared_from_this<AdObject> {
  public:
    virtual ~AdObject() = default;
    AdObject(const AdObject&) = delete;
    AdObject& operator=(const AdObject&) = delete;

    AdFormat format() const { return format_; }
    const std::string& adUnitId() const { return adUnitId_; }

    // Asks the service for an ad; Loaded or FailedToLoad follows.
    void LoadAd(const AdRequest& request);

    // The service's side: hands a report to the main thread. Any thread, as long as the object
    // lives; a thread that may outlive it posts through a weak pointer with PostTo.
    void Post(AdReport report, AdError error = {}, Reward reward = {});
    static void PostTo(const std::weak_ptr<AdObject>& ad, MainThreadQueue& mainThread,
                       AdReport report, AdError error = {}, Reward reward = {});

    // What every format reports.
    Event<> OnAdLoaded;
    Event<const AdError&> OnAdFailedToLoad;
    Event<> OnAdOpening;
    Event<> OnAdClosed;

  protected:
    AdObject(AdFormat format, std::string adUnitId, std::weak_ptr<AdBackend> backend,
             std::shared_ptr<MainThreadQueue> mainThread);

    // Main thread: raises the event of the report; false when the format has none. A format
    // with events of its own raises those and leaves the rest to its base.
    virtual bool Raise(AdReport report, const AdError& error, const Reward& reward);

    std::shared_ptr<AdBackend> backend() const { return backend_.lock(); }

  private:
    void Deliver(AdReport report, const AdError& error, const Reward& reward);

    AdFormat format_;
    std::string adUnitId_;
    std::weak_ptr<AdBackend> backend_;
    std::shared_ptr<MainThreadQueue> mainThread_;
};

// An ad that covers the screen until the player closes it.
class FullScreenAd : public AdObject {
  public:
    // Presents the loaded ad: Opening, then Closed (a rewarded ad reports its reward first when
    // it was watched to the end), or FailedToShow.
    void Show();

    Event<const AdError&> OnAdFailedToShow;

  protected:
    using AdObject::AdObject;

    bool Raise(AdReport report, const AdError& error, const Reward& reward) override;
};

class InterstitialAd final : public FullScreenAd {
  public:
    InterstitialAd(std::string adUnitId, std::weak_ptr<AdBackend> backend,
                   std::shared_ptr<MainThreadQueue> mainThread);
};

class RewardedAd final : public FullScreenAd {
  public:
    RewardedAd(std::string adUnitId, std::weak_ptr<AdBackend> backend,
               std::shared_ptr<MainThreadQueue> mainThread);

    Event<const Reward&> OnUserEarnedReward;

  protected:
    bool Raise(AdReport report, const AdError& error, const Reward& reward) override;
};

// A strip at the top or bottom of the screen; it stays up once loaded, for as long as the
// game holds the object.
class BannerView final : public AdObject {
  public:
    BannerView(std::string adUnitId, AdSize size, AdPosition position,
               std::weak_ptr<AdBackend> backend, std::shared_ptr<MainThreadQueue> mainThread);

    AdSize size() const { return size_; }
    AdPosition position() const { return position_; }

  private:
    AdSize size_;
    AdPosition position_;
};

// What an ad object asks of the service that made it. Main thread; the service answers
// through the object's Post, later.
class AdBackend {
  public:
    virtual ~AdBackend() = default;
    virtual void RequestLoad(AdObject& ad, const AdRequest& request) = 0;
    virtual void RequestShow(FullScreenAd& ad) = 0;
};

}  // namespace qw::sdk
