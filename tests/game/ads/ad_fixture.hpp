#pragma once
// The ad manager in a world of its own, on the scripted ad service, with recording analytics
// services and their AnManager, stepped at a fixed frame time. The manager's first frame runs in
// the constructor, and with `ready` the frame after it, in which the service's start-up completes
// and the units are initialised.
#include <memory>

#include "engine/core/world.hpp"
#include "game/ads/ad_item_interstitial.hpp"
#include "game/ads/ad_manager.hpp"
#include "game/ads/ad_reward.hpp"
#include "game/analytics/an_manager.hpp"
#include "game/analytics/analytics_services.hpp"
#include "sdk/ads/scripted/scripted_ad_service.hpp"
#include "sdk/analytics/fake_analytics.hpp"

namespace qw::game::test {

// An ad manager on the service, as the first object of the world's scene (so that its first
// frame comes before any screen's), started.
inline AdManager* AddAdManager(World& world, std::shared_ptr<sdk::AdService> service) {
    GameObject* obj = world.CreateObject("AdManager", nullptr, false);
    obj->SetAsFirstSibling();
    auto* manager = obj->AddComponent<AdManager>();
    manager->adSdk = std::move(service);
    obj->SetActive(true);
    return manager;
}

struct AdFixture {
    static constexpr float kDt = 0.05f;

    sdk::FakeAnalytics analytics;
    World world;
    std::shared_ptr<sdk::ScriptedAdService> sdk =
        std::make_shared<sdk::ScriptedAdService>(world.mainThread());
    AdManager* manager = nullptr;

    // With ready, the service completes its start-up at once; else it waits for
    // sdk->CompleteInitialization().
    explicit AdFixture(bool ready = true) {
        sdk->holdInitialization = !ready;
        InstallAnalyticsServices(world, analytics);
        world.CreateObject("AnManager")->AddComponent<AnManager>();
        analytics.ClearCalls();
        manager = AddAdManager(world, sdk);
        Step(ready ? 2 : 1);
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.Step(kDt);
    }
    // Whole frames for seconds of game time.
    void Run(double seconds) {
        const double end = world.time().time + seconds - 1e-6;
        while (world.time().time < end) world.Step(kDt);
    }
    double now() const { return world.time().time; }

    AdReward& reward() const { return *AdManager::GetReward(AdManager::RewardId); }
    AdItemInterstitial& interstitial() const {
        return *AdManager::GetInterstitial(AdManager::InterstitialId);
    }
};

}  // namespace qw::game::test
