/*
 * Owns the ad units, starts the ad service and runs delayed reloads as coroutines. OnCreate
 * publishes the instance and reads the ids, the first frame registers the units and starts the
 * service, and the service's completion callback sets the ready flag and initialises the units.
 * The map owns the units and the vector points into it, so both are filled and cleared together.
 * Units, ready flag and events are static, so OnDestroy resets them for a later manager.
 */
#include "game/ads/ad_manager.hpp"

#include <algorithm>
#include <utility>

#include "engine/automation/settings.hpp"
#include "engine/core/assert.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "game/ads/ad_item.hpp"
#include "game/ads/ad_item_interstitial.hpp"
#include "game/ads/ad_reward.hpp"
#include "sdk/ads/ad_service.hpp"

namespace qw::game {

AdManager* AdManager::ins = nullptr;
Event<AdItem&> AdManager::EventAdShow;
Event<AdItem&> AdManager::EventAdClosed;
std::string AdManager::InterstitialId;
std::string AdManager::RewardId;
std::string AdManager::BannerId;
std::string AdManager::AppId;
std::string AdManager::TestDeviceId;
bool AdManager::isAdSdkReady = false;
std::map<std::string, std::unique_ptr<AdItem>> AdManager::adDic;
// The map iterates in id order, so the registration order has to be kept separately here.
std::vector<AdItem*> AdManager::adOrder;

namespace {

// The ids a build without a settings file uses (tests): distinct, so both units register.
constexpr const char* kFallbackInterstitialId = "house-interstitial";
constexpr const char* kFallbackRewardId = "house-rewarded";

}  // namespace

void AdManager::OnCreate() {
    ins = this;
    ReadSettings();
}

void AdManager::ReadSettings() {
    // Without a settings service every key takes its fallback.
    const Settings* settings = world().service<Settings>();
    auto get = [settings](const char* key, const char* fallback) {
        return settings ? settings->Get(key, fallback) : std::string(fallback);
    };
    InterstitialId = get("ads.interstitialId", kFallbackInterstitialId);
    RewardId = get("ads.rewardId", kFallbackRewardId);
    BannerId = get("ads.bannerId", "");
    AppId = get("ads.appId", "");
    TestDeviceId = get("ads.testDeviceId", "");
    // The id is the key in adDic. With equal ids the second registration would destroy the first
    // unit and leave its pointer dangling in adOrder. If both are "x", the rewarded unit becomes
    // "x-rewarded", and that is also the id it requests ads with.
    if (InterstitialId == RewardId) {
        Log::Error("settings: ads.interstitialId and ads.rewardId are both '" + RewardId +
                   "'; the two ad units need ids of their own, the rewarded unit takes '" +
                   RewardId + "-rewarded'");
        RewardId += "-rewarded";
    }
}

void AdManager::OnFirstFrame() {
    InitAD();
}

// A wait that has ended never reaches its own erase in DelayLoadAfter, so its entry has to be
// dropped here.
void AdManager::OnHide() {
    // The waits of the delayed loads end with the hide.
    pending_.clear();
}

void AdManager::OnDestroy() {
    pending_.clear();
    // The raw pointers go before the units they point to.
    adOrder.clear();
    adDic.clear();
    isAdSdkReady = false;
    EventAdShow.Clear();
    EventAdClosed.Clear();
    // A newer manager may already have taken ins in its OnCreate; its pointer must stay.
    if (ins == this) ins = nullptr;
}

void AdManager::InitAD() {
    QW_ASSERT(adSdk, "the ad manager has no ad service (the scene sets AdManager::adSdk)");
    adOrder.clear();
    adDic.clear();
    Register(std::make_unique<AdItemInterstitial>(InterstitialId, *adSdk));
    Register(std::make_unique<AdReward>(RewardId, *adSdk));
    InitAdSdk();
}

void AdManager::Register(std::unique_ptr<AdItem> unit) {
    // Taken before the move, which leaves unit empty; the key and the order list both need the
    // pointer.
    AdItem* raw = unit.get();
    adDic[raw->adId] = std::move(unit);
    adOrder.push_back(raw);
}

void AdManager::InitAdSdk() {
    // Set before Initialize, so the measured time is right even if the callback runs inside that
    // call.
    sdkStartTime_ = static_cast<float>(world().time().time);
    LogAdSdkInitStart();
    // The callback holds a handle, not a bare this, so a completion that comes after the manager
    // is gone is dropped.
    adSdk->Initialize([self = Handle<AdManager>(this)](const sdk::InitializationStatus& status) {
        if (AdManager* mgr = self.get()) mgr->OnAdSdkInitComplete(status);
    });
}

void AdManager::OnAdSdkInitComplete(const sdk::InitializationStatus& status) {
    isAdSdkReady = true;
    const float now = static_cast<float>(world().time().time);
    // The cast cuts off the fraction: a start-up of 2.9 s is reported as 2.
    initSeconds_ = static_cast<int>(now - sdkStartTime_);
    LogAdSdkInitEnd(initSeconds_);
    PrintAdSdkInitStatus(status);
    InitAllAd();
}

// Only writes the log. The units are initialised afterwards whatever the adapters report.
void AdManager::PrintAdSdkInitStatus(const sdk::InitializationStatus& status) {
    for (const auto& [name, adapter] : status.adapterStatusMap) {
        if (adapter.initializationState == sdk::AdapterState::NotReady) {
            Log::Info("Adapter: " + name + " not ready.");
        } else if (adapter.initializationState == sdk::AdapterState::Ready) {
            Log::Info("Adapter: " + name + " is initialized.");
        }
    }
}

void AdManager::InitAllAd() {
    // A copy: an Init may raise events whose listeners look the units up.
    const std::vector<AdItem*> units = adOrder;
    for (AdItem* unit : units) unit->Init();
}

void AdManager::SetTestDevice() {
    sdk::RequestConfiguration configuration =
        sdk::RequestConfiguration::Builder().SetTestDeviceIds({TestDeviceId}).build();
    adSdk->SetRequestConfiguration(configuration);
}

AdReward* AdManager::GetReward(const std::string& adId) {
    auto it = adDic.find(adId);
    QW_ASSERT(it != adDic.end(),
              "no ad unit is registered under the id asked for (a rewarded "
              "lookup before the ad manager's first frame, or a wrong id)");
    return dynamic_cast<AdReward*>(it->second.get());
}

AdItemInterstitial* AdManager::GetInterstitial(const std::string& adId) {
    auto it = adDic.find(adId);
    QW_ASSERT(it != adDic.end(),
              "no ad unit is registered under the id asked for (an "
              "interstitial lookup before the ad manager's first frame, or a "
              "wrong id)");
    return dynamic_cast<AdItemInterstitial*>(it->second.get());
}

// Reached from AdItem::Show after the status and context are set but before the ad object is told
// to show, so listeners can already read both.
void AdManager::OnAdShow(AdItem& adObj) {
    if (!EventAdShow.empty()) EventAdShow.Raise(adObj);
}

void AdManager::OnAdClosed(AdItem& adObj) {
    if (!EventAdClosed.empty()) EventAdClosed.Raise(adObj);
}

void AdManager::DelayLoad(AdItem& ad, float delay) {
    // The id belongs to one wait, not to the unit, so when a unit has two waits pending, the one
    // that ends removes only its own entry.
    const std::uint64_t id = ++nextPending_;
    // Stores the absolute game time: a 4 s delay asked for at 100 s is due at 104.
    pending_.push_back({Handle<AdItem>(&ad), world().time().time + static_cast<double>(delay), id});
    StartCoroutine(DelayLoadAfter(Handle<AdItem>(&ad), delay, id));
}

Task AdManager::DelayLoadAfter(Handle<AdItem> ad, float delay, std::uint64_t id) {
    co_await WaitSeconds(delay);
    // The entry goes before Load runs, because a load that fails at once may queue the next wait.
    std::erase_if(pending_, [id](const PendingLoad& p) { return p.id == id; });
    // The handle gives null if the unit was destroyed during the wait.
    if (AdItem* unit = ad.get()) unit->Load();
}

std::vector<double> AdManager::PendingLoads(const AdItem& ad) const {
    std::vector<double> out;
    for (const PendingLoad& p : pending_)
        if (p.ad.get() == &ad) out.push_back(p.due);
    // Entries stand in the order they were queued, which may differ from the due order: 64 s
    // queued at time 0 is due after 1 s queued at time 10.
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace qw::game
