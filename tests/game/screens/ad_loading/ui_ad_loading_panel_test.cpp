/*
 * Drives the screen that stands in while a rewarded ad loads, against a scripted ad service. An
 * offer gives the panel an ad unit, a token that marks whose show it is, and a callback for when
 * the screen closes. A loaded ad is shown straight away and the screen stays hidden; otherwise the
 * screen waits for the load, and its end, by the ad or by the close button, runs the callback. The
 * tests move time themselves, so they decide at which point a load arrives.
 */
#include "game/screens/ad_loading/ui_ad_loading_panel.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "tests/game/ads/ad_fixture.hpp"

namespace qw::game::test {
namespace {

using sdk::AdFormat;
using LoadOutcome = sdk::ScriptedAdService::LoadOutcome;

struct LoadingFixture {
    AdFixture f;
    UIAdLoadingPanel* panel = nullptr;
    // Bound while the members are being built, so f has to stay declared above it.
    AdReward& unit = f.reward();
    AdToken token;
    // The status is read when the callback runs, not when the offer is made, which shows what the
    // unit was doing as the screen closed.
    std::vector<std::string> closed;  // the status the callback saw, each time it ran

    LoadingFixture() {
        // A held show does not end by itself, so a test can still find the unit in the Show state
        // some steps later.
        f.sdk->showEnding = sdk::ScriptedAdService::ShowEnding::Hold;
        GameObject* obj = f.world.CreateObject("UIAdLoadingPanel", nullptr, false);
        obj->AddComponent<RectTransform>();
        panel = obj->AddComponent<UIAdLoadingPanel>();
        GameObject* close = CreateUiObject(*obj, "buttonClose");
        close->AddComponent<Image>();
        panel->buttonClose = close->AddComponent<Button>();
    }
    void Offer(const char* name = "") {
        // The callback keeps the bare pointer, so name must outlive the offer; string literals do.
        panel->ShowAd(&unit, &token, [this, name] {
            closed.push_back(std::string(name) + AdStatusName(unit.status));
        });
    }
};

TEST(UIAdLoadingPanel, ALoadedAdIsShownAtOnceAndTheScreenNeverAppears) {
    LoadingFixture l;
    l.unit.Load();
    l.f.Step();
    ASSERT_EQ(l.unit.status, AdStatus::Loaded);
    l.Offer();
    EXPECT_EQ(l.unit.status, AdStatus::Show);
    EXPECT_TRUE(l.unit.IsContext(&l.token));
    EXPECT_FALSE(l.panel->IsShown());
    l.f.Step(5);
    // The callback belongs to the waiting screen, so an ad shown without it never runs it.
    EXPECT_TRUE(l.closed.empty());
}

TEST(UIAdLoadingPanel, AnAdThatLoadsWhileTheScreenWaitsIsShownAndTheCallbackSeesItShowing) {
    LoadingFixture l;
    // The first load and the first retry fail. The retries come after 2 s and then 4 s, so the run
    // of 2.1 s reaches the second failure and the run of 4.1 s reaches the load that succeeds.
    l.f.sdk->FailNextLoads(2);
    l.Offer();
    EXPECT_TRUE(l.panel->IsShown());
    EXPECT_EQ(l.unit.status, AdStatus::Loading);
    l.f.Run(2.1);  // the first retry fails too: the next one comes 4 s later
    EXPECT_TRUE(l.panel->IsShown());
    EXPECT_EQ(l.unit.retryAttempt, 2);
    l.f.Run(4.1);
    EXPECT_FALSE(l.panel->IsShown());
    EXPECT_EQ(l.unit.status, AdStatus::Show);
    EXPECT_TRUE(l.unit.IsContext(&l.token));
    // "Show" and not "Loaded": the ad is started before the callback runs.
    EXPECT_EQ(l.closed, std::vector<std::string>{"Show"});
    EXPECT_FALSE(l.panel->ad);
}

TEST(UIAdLoadingPanel, GivenUpWithTheCloseButtonTheCallbackRunsOnceAndALaterLoadShowsNothing) {
    LoadingFixture l;
    // Keeps the load pending until the test delivers its result by hand.
    l.f.sdk->defaultLoad = LoadOutcome::Hold;
    l.Offer();
    l.f.Step();
    l.panel->buttonClose->onClick.Raise();
    EXPECT_FALSE(l.panel->IsShown());
    EXPECT_EQ(l.closed, std::vector<std::string>{"Loading"});
    // The late load still reaches the unit, which stays Loaded for a later offer; only the panel
    // no longer acts on it.
    l.f.sdk->Deliver(AdFormat::Rewarded, sdk::AdReport::Loaded);
    l.f.Step(3);
    EXPECT_EQ(l.unit.status, AdStatus::Loaded);
    EXPECT_EQ(l.closed.size(), 1u);
    // Hiding a screen that is already hidden must not run the callback a second time.
    l.panel->Hide();
    EXPECT_EQ(l.closed.size(), 1u);
}

TEST(UIAdLoadingPanel, ASecondOfferWhileWaitingReplacesTheFirst) {
    LoadingFixture l;
    l.f.sdk->defaultLoad = LoadOutcome::Hold;
    AdToken other;
    l.Offer("first:");
    // The first callback is dropped without being run, and the load already under way serves the
    // new offer, so the load count stays at 1.
    l.panel->ShowAd(&l.unit, &other, [&] { l.closed.push_back("second"); });
    EXPECT_EQ(l.f.sdk->LoadCount(AdFormat::Rewarded), 1);
    l.f.sdk->Deliver(AdFormat::Rewarded, sdk::AdReport::Loaded);
    l.f.Step(2);
    EXPECT_EQ(l.closed, std::vector<std::string>{"second"});
    EXPECT_TRUE(l.unit.IsContext(&other));
}

TEST(UIAdLoadingPanel, WithTheServiceNotUpTheLoadWaitsForItAndTheScreenWithIt) {
    // Built with the service not yet initialized, and without the held show of LoadingFixture, so
    // a show that starts here also ends.
    AdFixture f(false);
    GameObject* obj = f.world.CreateObject("UIAdLoadingPanel", nullptr, false);
    auto* panel = obj->AddComponent<UIAdLoadingPanel>();
    GameObject* close = CreateUiObject(*obj, "buttonClose");
    panel->buttonClose = close->AddComponent<Button>();
    AdToken token;
    AdReward& unit = f.reward();
    panel->ShowAd(&unit, &token);
    EXPECT_EQ(unit.status, AdStatus::None);
    // The wish to load is remembered while the status is still None; once the service is up the
    // load begins without a new offer.
    EXPECT_TRUE(unit.initedLoadAd);
    f.Step(10);
    EXPECT_TRUE(panel->IsShown());
    f.sdk->CompleteInitialization();
    f.Step(3);
    EXPECT_FALSE(panel->IsShown());
    EXPECT_EQ(unit.status, AdStatus::Closed);  // the scripted show ended at once
}

}  // namespace
}  // namespace qw::game::test
