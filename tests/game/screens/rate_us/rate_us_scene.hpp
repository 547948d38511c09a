#pragma once
// The rate-us screen under a screen registry of its own, with the services it reaches: a
// recording device (its model name and package id, the URLs it was asked to open) and the
// settings holding the store page and the feedback address, and recording analytics services.
#include "engine/automation/settings.hpp"
#include "engine/device/recording_device.hpp"
#include "engine/ui/button.hpp"
#include "game/analytics/analytics_services.hpp"
#include "game/screens/rate_us/rate_star_view.hpp"
#include "game/screens/rate_us/rate_us_layout.hpp"
#include "game/screens/rate_us/ui_rate_us_panel.hpp"
#include "game/screens/ui_manager.hpp"
#include "game/widgets/widgets.hpp"
#include "sdk/analytics/fake_analytics.hpp"
#include "tests/game/screens/screen_scene.hpp"

namespace qw::game::test {

inline constexpr const char* kStorePage = "https://store.example/details?id=";
inline constexpr const char* kFeedback = "cases@example.com";

struct RateUsScene : ScreenScene {
    RecordingDevice device;
    Settings settings;
    sdk::FakeAnalytics analytics;
    UIRateUsPanel* panel = nullptr;

    RateUsScene() {
        device.SetPackageId("com.quarrelwick.game");
        device.SetModelName("Pixel 7");
        settings.Set("rate.storePage", kStorePage);
        settings.Set("rate.feedbackEmail", kFeedback);
        world.SetService<Device>(&device);
        world.SetService<Settings>(&settings);
        InstallAnalyticsServices(world, analytics);
        GameObject* root = Filling(ui(), "UIManager", false);
        root->AddComponent<UIManager>();
        panel = BuildRateUsScreen(*root);
        root->SetActive(true);
        world.Step(kFrame);
    }
    void Show() {
        panel->Show();
        world.Step(kFrame);  // the stars bind their buttons on their first frame
    }
    // A click on star n (1-based), as its button raises it.
    void ClickStar(int n) { panel->starList.at(n - 1)->button->onClick.Raise(); }
    void Submit() { panel->buttonSubmit->onClick.Raise(); }
    bool SubmitShown() const { return panel->buttonSubmit->gameObject().activeInHierarchy(); }
    std::string Lights() const {
        std::string out;
        for (const RateStarView* star : panel->starList) out += star->IsLight() ? '*' : '.';
        return out;
    }
};

}  // namespace qw::game::test
