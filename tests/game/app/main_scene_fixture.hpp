#pragma once
// The real main scene over a small book of its own (two chapters: 2 levels, then 1) with the
// services the platform gives it: resources over a temporary folder, input and the UI event
// system, recording audio, a recording device whose wall clock moves only when a test moves
// it, the scripted ad service, recording analytics services, and a fresh player record on a
// memory store. Frames last 1/64 s.
#include <functional>
#include <string>
#include <vector>

#include "engine/automation/settings.hpp"
#include "engine/ui/button.hpp"
#include "game/ads/ad_item_interstitial.hpp"
#include "game/ads/ad_manager.hpp"
#include "game/ads/ad_reward.hpp"
#include "game/analytics/an_manager.hpp"
#include "game/analytics/analytics_services.hpp"
#include "game/app/game_mgr.hpp"
#include "game/app/main_scene.hpp"
#include "game/content/content_components.hpp"
#include "game/screens/ui_manager.hpp"
#include "sdk/ads/scripted/scripted_ad_service.hpp"
#include "sdk/analytics/fake_analytics.hpp"
#include "tests/game/level/level_fixture.hpp"

namespace qw::game::test {

// The services the platform gives the main scene, a book of two chapters (2 levels, then 1).
struct MainScene {
    LogCapture log;  // missing UI art is reported, and harmless here
    qw::test::TempFolder assets;
    MemoryPrefStore store;
    ScopedPrefs prefs{store};
    RecordingAudio audio;
    RecordingDevice device;
    World world;
    Input input;
    EventSystem events{world, input};
    Resources resources{std::vector<std::string>{assets.path()}};
    Settings settings;
    // The ad service, the scripted one: loads succeed, a rewarded ad earns its reward and
    // closes.
    std::shared_ptr<sdk::ScriptedAdService> ads;
    sdk::FakeAnalytics analytics;

    // before fills the store as an earlier run left it, before the scene is built.
    explicit MainScene(const std::function<void(MemoryPrefStore&)>& before = {}) {
        PlayerData::ResetInstance();
        if (before) before(store);
        assets.Write(
            "book/book.json",
            R"({"hotspotSize": [150, 150], "chapters": [{"levelCount": 2}, {"levelCount": 1}]})");
        // 2-2 is outside the book; the override tests load it all the same.
        for (auto [ch, lv] : {std::pair{1, 1}, {1, 2}, {2, 1}, {2, 2}})
            WriteLevelContent(assets, ch, lv, {{"photo", -2.f, 1.f}, {"lamp", 3.f, -1.f}});
        world.SetService<Input>(&input);
        world.SetService<EventSystem>(&events);
        world.SetService<Resources>(&resources);
        world.SetService<Audio>(&audio);
        world.SetService<Device>(&device);
        resources.SetWorld(&world);
        InstallUiAnimationBindings(&resources);
        RegisterContentComponents(resources.components());
        settings.Set("ads.service", "scripted");
        world.SetService<Settings>(&settings);
        InstallAnalyticsServices(world, analytics);
        // The tracker's gateway, which the game's first scene leaves to every later one.
        world.CreateObject("AnManager")->AddComponent<AnManager>();
        BuildMainScene(world);
        ads = std::dynamic_pointer_cast<sdk::ScriptedAdService>(AdManager::ins->adSdk);
    }
    ~MainScene() {
        world.DestroyAllNow();
        PlayerData::ResetInstance();
    }
    // One frame; feed gives the frame's input.
    void Frame(const std::function<void(Input&)>& feed = {}) {
        input.BeginFrame();
        if (feed) feed(input);
        Canvas::SetScreenSizeAll(world, 1080, 1920);
        events.Process();
        world.Step(kDt);
    }
    void Run(float seconds) {
        const double end = world.time().time + static_cast<double>(seconds) - 1e-9;
        while (world.time().time < end) Frame();
    }
    // Frames until done() holds, at most `limit` seconds.
    template <class Done>
    void RunUntil(Done done, float limit = 10) {
        const double end = world.time().time + static_cast<double>(limit);
        while (!done() && world.time().time < end) Frame();
    }
    // Through the clouds (there is no comic in this book) into a playing level.
    Level* Started() {
        Run(2.f);
        return GameMgr::ins->curLevel();
    }
    template <class T>
    bool Shown() const {
        return UIManager::Get<T>()->IsShown();
    }
    template <class T>
    T& Screen() const {
        return *UIManager::Get<T>();
    }
    // A tap on the button's centre with `fingers` fingers at once: all down in one frame, all
    // up in the next, so that two fingers tap it twice in one frame.
    void Tap(const Button* button, int fingers = 1) {
        ASSERT_NE(button, nullptr);
        const Vec2 at = button->transform().position().xy();
        Frame([&](Input& in) {
            for (int f = 0; f < fingers; ++f) in.TouchDown(f, at);
        });
        Frame([&](Input& in) {
            for (int f = 0; f < fingers; ++f) in.TouchUp(f, at);
        });
    }
    AdReward& reward() const { return *AdManager::GetReward(AdManager::RewardId); }
    AdItemInterstitial& interstitial() const {
        return *AdManager::GetInterstitial(AdManager::InterstitialId);
    }
    // The wall clock, which the lives refill reads; it moves only when told.
    void AdvanceClock(double seconds) { device.fakeClock().AdvanceSeconds(seconds); }
    // The level's clock run out, the half second before the time's-up screen and its opening.
    void RunOutOfTime(Level& level) {
        level.AddTime(-Level::PlayTimeMax);
        Run(1.0f);
    }
};

}  // namespace qw::game::test
