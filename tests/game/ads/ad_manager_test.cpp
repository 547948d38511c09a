/*
 * Checks how AdManager starts the ad service, brings up its two units and passes on their shows,
 * closes and reloads. Where the start-up matters, the fixture holds it until
 * CompleteInitialization, and the frame stepped next sets the start-up time, logs the adapters and
 * initialises the units. The two settings tests build their world by hand, so that the settings
 * are in place before the manager's first frame.
 */
#include "game/ads/ad_manager.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/automation/settings.hpp"
#include "engine/core/log.hpp"
#include "tests/game/ads/ad_fixture.hpp"

namespace qw::game::test {
namespace {

using sdk::AdFormat;

TEST(AdManager, StartsBothUnitsAndInitialisesThemWhenTheServiceIsUpWithoutLoading) {
    AdFixture f(false);
    // The list order is part of what is checked: interstitial first, then reward. Other tests here
    // pick units by index.
    ASSERT_EQ(AdManager::Units().size(), 2u);
    EXPECT_EQ(AdManager::Units()[0], &f.interstitial());
    EXPECT_EQ(AdManager::Units()[1], &f.reward());
    EXPECT_EQ(f.interstitial().status, AdStatus::None);
    EXPECT_FALSE(AdManager::IsAdSdkReady());
    f.Step(10);
    EXPECT_EQ(f.reward().status, AdStatus::None);

    f.sdk->CompleteInitialization();
    f.Step();
    EXPECT_TRUE(AdManager::IsAdSdkReady());
    EXPECT_EQ(f.interstitial().status, AdStatus::Inited);
    EXPECT_EQ(f.reward().status, AdStatus::Inited);
    f.Step(10);
    // Init alone sends no request; a load goes out only once someone has asked for it.
    EXPECT_TRUE(f.sdk->loadRequests().empty());
}

TEST(AdManager, LoadsAskedForBeforeTheServiceIsUpGoOutAtItsStartInterstitialFirst) {
    AdFixture f(false);
    f.reward().Load();  // as a level start does: the rewarded unit first
    f.interstitial().Load();
    f.Step(5);
    EXPECT_TRUE(f.sdk->loadRequests().empty());
    f.sdk->CompleteInitialization();
    f.Step();
    // The calls came in the opposite order. Each unit only remembers its wish and loads during its
    // own Init, so the requests follow the order in which the units are initialised.
    ASSERT_EQ(f.sdk->loadRequests().size(), 2u);
    EXPECT_EQ(f.sdk->loadRequests()[0].format, AdFormat::Interstitial);
    EXPECT_EQ(f.sdk->loadRequests()[0].adUnitId, AdManager::InterstitialId);
    EXPECT_EQ(f.sdk->loadRequests()[1].format, AdFormat::Rewarded);
    EXPECT_EQ(f.reward().status, AdStatus::Loading);
}

TEST(AdManager, TheStartUpTimeIsInWholeSecondsTruncated) {
    struct Case {
        double seconds;
        int reported;
    };
    // The cases tell truncating from rounding: rounded, 0.95 would be reported as 1 and 3.9 as 4.
    for (const Case c : {Case{0.4, 0}, Case{0.95, 0}, Case{3.9, 3}}) {
        AdFixture f(false);
        f.Run(c.seconds - AdFixture::kDt);  // the manager's first frame was one frame
        // Until the start-up completes the time reads -1, which keeps it apart from a start-up of
        // less than one second, reported as 0.
        EXPECT_EQ(f.manager->AdSdkInitSeconds(), -1);
        f.sdk->CompleteInitialization();
        f.Step();
        EXPECT_EQ(f.manager->AdSdkInitSeconds(), c.reported) << c.seconds;
    }
}

TEST(AdManager, ReportsTheStartOfTheAdServiceAndItsStartUpTime) {
    AdFixture f(false);
    // The start event is sent in the manager's first frame, inside the fixture's constructor. The
    // fixture clears the recorded calls just before adding the manager, so nothing else is in the
    // list.
    EXPECT_EQ(f.analytics.calls(),
              std::vector<std::string>{"attribution TrackEvent adsdk_init_start"});
    // With the frame stepped below, the start-up takes about 2.55 s, which is reported as 2.
    f.Run(2.5);
    f.sdk->CompleteInitialization();
    f.Step();
    EXPECT_EQ(f.analytics.calls(),
              (std::vector<std::string>{"attribution TrackEvent adsdk_init_start",
                                        "attribution TrackEvent adsdk_init_end {time=2}"}));
}

TEST(AdManager, AFailingTrackerDoesNotHoldTheAdsBack) {
    LogCapture log;
    AdFixture f(false);
    // The start event has already gone out, so the call that fails is the one reporting the end of
    // the start-up. Its error must be logged while the units are still initialised.
    f.analytics.FailService("attribution", "tracker down");
    f.sdk->CompleteInitialization();
    f.Step();
    EXPECT_TRUE(AdManager::IsAdSdkReady());
    EXPECT_EQ(f.interstitial().status, AdStatus::Inited);
    EXPECT_TRUE(log.HasError("tracker down"));
}

TEST(AdManager, AdapterLinesComeBeforeTheUnitsAreInitialised) {
    AdFixture f(false);
    // The value 7 is neither Ready nor NotReady, and an adapter in such a state gets no line.
    f.sdk->initializationStatus.adapterStatusMap = {
        {"HouseAds", {sdk::AdapterState::Ready, "", 0}},
        {"Sleepy", {sdk::AdapterState::NotReady, "", 0}},
        {"Odd", {static_cast<sdk::AdapterState>(7), "", 0}},
    };
    std::vector<std::string> lines;
    AdManager* manager = f.manager;
    // The sink adds the first unit's status and the start-up time as they are at the moment of
    // each line. So [None, 0] means that the time was already set, no longer -1, while the unit
    // was not yet initialised.
    auto previous = Log::SetSink([&](LogLevel, std::string_view line) {
        lines.push_back(std::string(line) + " [" + AdStatusName(AdManager::Units()[0]->status) +
                        ", " + std::to_string(manager->AdSdkInitSeconds()) + "]");
    });
    f.sdk->CompleteInitialization();
    f.Step();
    // The sink refers to local variables, so the previous one must be back before they go out of
    // scope.
    Log::SetSink(previous);
    EXPECT_EQ(lines, (std::vector<std::string>{"Adapter: HouseAds is initialized. [None, 0]",
                                               "Adapter: Sleepy not ready. [None, 0]"}));
    EXPECT_EQ(f.interstitial().status, AdStatus::Inited);
}

TEST(AdManager, LookupsOfTheOtherKindAreEmpty) {
    AdFixture f;
    // The id exists but belongs to a unit of the other kind, so the lookup gives null and not a
    // unit of the wrong type.
    EXPECT_EQ(AdManager::GetInterstitial(AdManager::RewardId), nullptr);
    EXPECT_EQ(AdManager::GetReward(AdManager::InterstitialId), nullptr);
    EXPECT_NE(AdManager::GetReward(AdManager::RewardId), nullptr);
}

TEST(AdManager, AShowAndACloseReachTheGameWideEventsInTheirPlace) {
    AdFixture f;
    f.sdk->showEnding = sdk::ScriptedAdService::ShowEnding::RewardThenClose;
    AdReward& unit = f.reward();
    unit.Load();
    f.Step();
    AdToken token;
    std::vector<std::string> heard;
    // The show count is still 0 here, which proves that listeners hear of a show before the
    // service is asked for it.
    const EventToken shows = AdManager::EventAdShow.Add([&](AdItem& u) {
        heard.push_back(std::string("AdShow:") + AdStatusName(u.status) +
                        (u.IsContext(&token) ? ":mine" : "") +
                        ":asked=" + std::to_string(f.sdk->ShowCount(AdFormat::Rewarded)));
    });
    const EventToken closes =
        AdManager::EventAdClosed.Add([&](AdItem&) { heard.push_back("AdClosed"); });
    unit.EventComplete.Add([&](AdReward&) { heard.push_back("Complete"); });
    unit.EventClose.Add([&](AdItem& u) {
        // No reload is pending yet when EventClose runs; the check after the show finds one. The
        // reload is thus asked for after the unit's own close listeners have run.
        heard.push_back("Close:reloads=" + std::to_string(f.manager->PendingLoads(u).size()));
    });
    unit.Show(&token);
    f.Step();
    EXPECT_EQ(heard, (std::vector<std::string>{"AdShow:Show:mine:asked=0", "Complete",
                                               "Close:reloads=0", "AdClosed"}));
    EXPECT_EQ(f.manager->PendingLoads(unit).size(), 1u);
    // Both lambdas refer to local variables while the events are static, so they must be removed
    // before the test returns.
    AdManager::EventAdShow.Remove(shows);
    AdManager::EventAdClosed.Remove(closes);
}

TEST(AdManager, ReloadsWaitOnTheManagerAndEndWithItsHide) {
    AdFixture f;
    f.sdk->FailNextLoads(1);
    f.reward().Load();
    f.Step();
    ASSERT_EQ(f.manager->PendingLoads(f.reward()).size(), 1u);
    // Hiding the manager drops the waiting retry. The five seconds below go well past the 2 s at
    // which it would have loaded, and the count stays at 1.
    f.manager->gameObject().SetActive(false);
    EXPECT_TRUE(f.manager->PendingLoads(f.reward()).empty());
    f.Run(5);
    EXPECT_EQ(f.reward().status, AdStatus::Closed);
    EXPECT_EQ(f.sdk->LoadCount(AdFormat::Rewarded), 1);
}

TEST(AdManager, TheUnitIdsComeFromTheSettings) {
    World world;
    Settings settings;
    settings.Set("ads.interstitialId", "ca-app-pub-1111111111111111/2222222222");
    settings.Set("ads.rewardId", "ca-app-pub-1111111111111111/3333333333");
    settings.Set("ads.testDeviceId", "0123456789ABCDEF0123456789ABCDEF");
    world.SetService<Settings>(&settings);
    // The object is created inactive, so that adSdk can be set before activation lets the manager
    // start.
    GameObject* obj = world.CreateObject("AdManager", nullptr, false);
    auto* manager = obj->AddComponent<AdManager>();
    manager->adSdk = std::make_shared<sdk::ScriptedAdService>(world.mainThread());
    obj->SetActive(true);
    world.Step(0.05f);
    EXPECT_EQ(AdManager::InterstitialId, "ca-app-pub-1111111111111111/2222222222");
    EXPECT_EQ(AdManager::GetReward("ca-app-pub-1111111111111111/3333333333"),
              AdManager::Units()[1]);
    EXPECT_EQ(AdManager::BannerId, "");
    EXPECT_EQ(AdManager::TestDeviceId, "0123456789ABCDEF0123456789ABCDEF");
}

TEST(AdManager, TwoUnitsUnderOneIdAreASettingsErrorAndBothStillRegister) {
    World world;
    Settings settings;
    settings.Set("ads.interstitialId", "same");
    settings.Set("ads.rewardId", "same");
    world.SetService<Settings>(&settings);
    LogCapture log;
    GameObject* obj = world.CreateObject("AdManager", nullptr, false);
    auto* manager = obj->AddComponent<AdManager>();
    manager->adSdk = std::make_shared<sdk::ScriptedAdService>(world.mainThread());
    obj->SetActive(true);
    world.Step(0.05f);
    EXPECT_TRUE(log.HasError("ads.interstitialId and ads.rewardId are both 'same'"));
    // A lookup goes by kind as well as id, so the shared id still finds one unit of each kind.
    EXPECT_NE(AdManager::GetInterstitial("same"), nullptr);
    EXPECT_NE(AdManager::GetReward(AdManager::RewardId), nullptr);
}

}  // namespace
}  // namespace qw::game::test
