#pragma once
// AdManager: the one entry point of the ads. On its first frame it makes the two units (the
// interstitial first, then the rewarded one) and registers them under their ad unit ids,
// starts the ad service and, once the service is up, initialises every unit in that order. It
// answers lookups of units by id, hosts the units' delayed reloads, and re-broadcasts every ad
// show and close as two game-wide events.
//
// The ad unit ids, the application id and the test-device id are settings of the build
// (assets/settings.json, "ads" group), read when the manager is created:
//   ads.interstitialId, ads.rewardId, ads.bannerId (empty as shipped), ads.appId,
//   ads.testDeviceId
// Put the manager first in the scene, so that its first frame comes before the first lookup.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/event.hpp"
#include "engine/core/object.hpp"

namespace qw::sdk {
class AdService;
struct InitializationStatus;
}  // namespace qw::sdk

namespace qw::game {

class AdItem;
class AdItemInterstitial;
class AdReward;

class AdManager : public Component {
  public:
    static AdManager* ins;
    static Event<AdItem&> EventAdShow;
    static Event<AdItem&> EventAdClosed;

    // The settings, read when the manager is created.
    static std::string InterstitialId;
    static std::string RewardId;
    static std::string BannerId;
    static std::string AppId;  // identifies the game to the ad service; nothing here reads it
    static std::string TestDeviceId;

    // The ad service; set by the scene before the manager's first frame. The manager owns it.
    std::shared_ptr<sdk::AdService> adSdk;

    static bool IsAdSdkReady() { return isAdSdkReady; }
    // The registered unit of that id and kind; nullptr for a unit of the other kind. An id that
    // is not registered is a wiring mistake.
    static AdReward* GetReward(const std::string& adId);
    static AdItemInterstitial* GetInterstitial(const std::string& adId);
    // Every registered unit, in registration order.
    static const std::vector<AdItem*>& Units() { return adOrder; }

    static void OnAdShow(AdItem& adObj);
    static void OnAdClosed(AdItem& adObj);

    // Calls ad.Load() after delay seconds of game time, on this manager (the wait ends if the
    // manager's object is hidden or destroyed).
    void DelayLoad(AdItem& ad, float delay);
    // The game times at which delayed loads of ad are due, soonest first.
    std::vector<double> PendingLoads(const AdItem& ad) const;
    // How long the ad service took to start, in whole seconds; -1 until it is up.
    int AdSdkInitSeconds() const { return initSeconds_; }

  protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnHide() override;
    void OnDestroy() override;

  private:
    struct PendingLoad {
        Handle<AdItem> ad;
        double due = 0;
        std::uint64_t id = 0;
    };

    void ReadSettings();
    void InitAD();
    void InitAdSdk();
    void OnAdSdkInitComplete(const sdk::InitializationStatus& status);
    void InitAllAd();
    void SetTestDevice();
    static void PrintAdSdkInitStatus(const sdk::InitializationStatus& status);
    void Register(std::unique_ptr<AdItem> unit);
    Task DelayLoadAfter(Handle<AdItem> ad, float delay, std::uint64_t id);

    // The start-up reports to the analytics services.
    void LogAdSdkInitStart();
    void LogAdSdkInitEnd(int seconds);

    static bool isAdSdkReady;
    static std::map<std::string, std::unique_ptr<AdItem>> adDic;
    static std::vector<AdItem*> adOrder;

    float sdkStartTime_ = 0;
    int initSeconds_ = -1;
    std::vector<PendingLoad> pending_;
    std::uint64_t nextPending_ = 0;
};

}  // namespace qw::game
