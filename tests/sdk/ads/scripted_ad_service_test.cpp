/*
 * Checks that the scripted ad service follows its settings: how loads and shows end, how late
 * reports come, how often and from which thread. Whatever the script says, a report must reach the
 * ad object on the main thread at a frame's start, so each test acts, steps the world and then
 * compares the recorded reports. Settings are made before the call they should affect. Deliver and
 * CompleteInitialization stand in for the ad network where a test holds an answer back.
 */
#include "sdk/ads/scripted/scripted_ad_service.hpp"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"

namespace qw::sdk::test {
namespace {

constexpr float kDt = 1.f / 60.f;

// Records every report of a rewarded ad object with the frame and thread it came on.
struct RewardedRecorder {
    std::shared_ptr<RewardedAd> ad;
    std::vector<std::string> reports;
    std::vector<std::uint64_t> frames;
    std::vector<std::thread::id> threads;

    RewardedRecorder(AdService& service, const World& world) {
        ad = service.CreateRewardedAd("rewarded-unit");
        // Each handler gets a copy of note, which points back at this recorder and at the world.
        // The recorder must therefore not be moved or copied, and the world has to outlive the
        // ad's reports.
        auto note = [this, &world](const char* what) {
            reports.push_back(what);
            frames.push_back(world.time().frameCount);
            threads.push_back(std::this_thread::get_id());
        };
        ad->OnAdLoaded.Add([note] { note("loaded"); });
        ad->OnAdFailedToLoad.Add([note](const AdError&) { note("load-failed"); });
        ad->OnAdOpening.Add([note] { note("opening"); });
        ad->OnAdFailedToShow.Add([note](const AdError&) { note("show-failed"); });
        ad->OnUserEarnedReward.Add([note](const Reward&) { note("reward"); });
        ad->OnAdClosed.Add([note] { note("closed"); });
    }
};

struct ScriptedFixture {
    World world;
    // Uses the world's queue, so the world has to be declared first.
    std::shared_ptr<ScriptedAdService> service =
        std::make_shared<ScriptedAdService>(world.mainThread());
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.Step(kDt);
    }
};

TEST(ScriptedAdService, ReportsArriveAtTheNextFrameNeverInsideTheCall) {
    ScriptedFixture f;
    RewardedRecorder r(*f.service, f.world);
    r.ad->LoadAd(AdRequest::Builder().Build());
    EXPECT_TRUE(r.reports.empty());
    f.Step();
    EXPECT_EQ(r.reports, (std::vector<std::string>{"loaded"}));
    r.ad->Show();
    // Still only the load's report: Show, like LoadAd, raises nothing before it returns.
    EXPECT_EQ(r.reports.size(), 1u);
    f.Step();
    // One frame brings the whole ending, in order, without a step for each report.
    EXPECT_EQ(r.reports, (std::vector<std::string>{"loaded", "opening", "reward", "closed"}));
}

TEST(ScriptedAdService, LoadsFollowThePlanThenTheDefault) {
    ScriptedFixture f;
    // The first two loads use up the plan and fail; the third falls back to the default and
    // succeeds.
    f.service->FailNextLoads(2);
    RewardedRecorder r(*f.service, f.world);
    for (int i = 0; i < 3; ++i) {
        r.ad->LoadAd({});
        f.Step();
    }
    EXPECT_EQ(r.reports, (std::vector<std::string>{"load-failed", "load-failed", "loaded"}));
    EXPECT_EQ(f.service->LoadCount(AdFormat::Rewarded), 3);
}

TEST(ScriptedAdService, ShowEndingsGiveTheirReportsInOrder) {
    struct Case {
        ScriptedAdService::ShowEnding ending;
        std::vector<std::string> after;
    };
    using E = ScriptedAdService::ShowEnding;
    const Case cases[] = {
        {E::RewardThenClose, {"opening", "reward", "closed"}},
        {E::CloseThenReward, {"opening", "closed", "reward"}},
        {E::CloseEarly, {"opening", "closed"}},
        {E::FailToShow, {"show-failed"}},
        {E::Hold, {"opening"}},
    };
    for (const Case& c : cases) {
        ScriptedFixture f;
        f.service->showEnding = c.ending;
        RewardedRecorder r(*f.service, f.world);
        r.ad->LoadAd({});
        f.Step();
        // Drops the load's report, so the list compared below holds the show's alone.
        r.reports.clear();
        r.ad->Show();
        f.Step();
        EXPECT_EQ(r.reports, c.after) << static_cast<int>(c.ending);
    }
}

TEST(ScriptedAdService, AShowOfAnAdThatIsNotLoadedOrWasShownFails) {
    ScriptedFixture f;
    // The load is never answered by itself, so the ad is still not loaded when the first Show
    // comes.
    f.service->defaultLoad = ScriptedAdService::LoadOutcome::Hold;
    RewardedRecorder r(*f.service, f.world);
    r.ad->LoadAd({});
    r.ad->Show();
    f.Step();
    EXPECT_EQ(r.reports, (std::vector<std::string>{"show-failed"}));

    // An empty string means the report was handed on; otherwise the text says why not. The ad
    // counts as loaded at once, since the Show below comes before any step and still succeeds.
    EXPECT_EQ(f.service->Deliver(AdFormat::Rewarded, AdReport::Loaded), "");
    f.service->showEnding = ScriptedAdService::ShowEnding::CloseEarly;
    r.ad->Show();
    // The first Show used up the load, so this one fails, and its report comes after those of the
    // first.
    r.ad->Show();
    f.Step();
    EXPECT_EQ(r.reports, (std::vector<std::string>{"show-failed", "loaded", "opening", "closed",
                                                   "show-failed"}));
}

TEST(ScriptedAdService, DelayedAndDuplicatedReports) {
    ScriptedFixture f;
    f.service->delayFrames = 3;
    f.service->duplicate = true;
    RewardedRecorder r(*f.service, f.world);
    r.ad->LoadAd({});
    const std::uint64_t asked = f.world.time().frameCount;
    f.Step(3);
    EXPECT_TRUE(r.reports.empty());
    f.Step();
    EXPECT_EQ(r.reports, (std::vector<std::string>{"loaded", "loaded"}));
    // Three frames of delay on top of the usual wait for the next frame: 3 + 1 = 4. Both copies
    // come in that same frame.
    EXPECT_EQ(r.frames[0], asked + 4);
}

TEST(ScriptedAdService, ReportsFromItsWorkerThreadAreRaisedOnTheMainThread) {
    ScriptedFixture f;
    f.service->fromWorkerThread = true;
    RewardedRecorder r(*f.service, f.world);
    r.ad->LoadAd({});
    // The worker hands the report over in its own time; it is raised at a frame's start.
    for (int i = 0; i < 600 && r.reports.empty(); ++i) {
        // The worker runs in real time, so each round waits a millisecond before stepping. The
        // limit of 600 rounds keeps a lost report from hanging the test.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        f.Step();
    }
    ASSERT_EQ(r.reports, (std::vector<std::string>{"loaded"}));
    // The test's own thread steps the world, so it is the main thread here.
    EXPECT_EQ(r.threads[0], std::this_thread::get_id());
}

TEST(ScriptedAdService, AnAdObjectTheGameDroppedGetsNothing) {
    ScriptedFixture f;
    int reports = 0;
    {
        auto ad = f.service->CreateInterstitialAd("interstitial-unit");
        ad->OnAdLoaded.Add([&] { ++reports; });
        // The answer is already on its way when the block ends and the ad goes; it must then be
        // dropped, not raised on a dead object.
        ad->LoadAd({});
    }
    f.Step();
    EXPECT_EQ(reports, 0);
    EXPECT_EQ(f.service->Deliver(AdFormat::Interstitial, AdReport::Loaded),
              "there is no interstitial ad object to report to");
}

TEST(ScriptedAdService, AReportAFormatDoesNotHaveIsAnErrorLine) {
    ScriptedFixture f;
    // Kept in a variable so that the ad is alive when Deliver looks for one to report to.
    auto ad = f.service->CreateInterstitialAd("interstitial-unit");
    LogCapture log;
    // The capture is in place by now, so the line is caught whether it is written in this call or
    // in the next frame.
    f.service->Deliver(AdFormat::Interstitial, AdReport::EarnedReward);
    f.Step();
    EXPECT_TRUE(log.HasError("ad unit 'interstitial-unit': the ad service reported 'reward'"));
}

TEST(ScriptedAdService, StartUpCompletesOnTheMainThreadOrWhenTold) {
    ScriptedFixture f;
    f.service->holdInitialization = true;
    int done = 0;
    std::string adapter;
    f.service->Initialize([&](const InitializationStatus& s) {
        ++done;
        adapter = s.adapterStatusMap.front().first;
    });
    f.Step(5);
    EXPECT_EQ(done, 0);
    f.service->CompleteInitialization();
    // Being told to complete does not call back on the spot either; the callback waits for the
    // next frame like the other reports.
    EXPECT_EQ(done, 0);
    f.Step();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(adapter, "ScriptedNetwork");
}

}  // namespace
}  // namespace qw::sdk::test
