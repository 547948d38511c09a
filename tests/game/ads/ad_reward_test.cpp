/*
 * Checks when a rewarded ad grants its reward: once for a show, whether the reward or the close is
 * reported first, and not for an ad never shown or a show that a newer one has replaced. Reports
 * are sent through Deliver, or posted on an ad object the test has kept, and are handled in the
 * next frame. The last tests check that a replaced ad object loses its listeners and that reports
 * from a worker thread stay in order.
 */
#include "game/ads/ad_reward.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/log.hpp"
#include "tests/game/ads/ad_fixture.hpp"

namespace qw::game::test {
namespace {

using sdk::AdFormat;
using sdk::AdReport;
using Ending = sdk::ScriptedAdService::ShowEnding;

// A loaded rewarded unit with listeners that write down what they hear and the unit's status.
struct RewardedFixture {
    AdFixture f;
    // This refers to the unit of the fixture above, so f must stay declared before it.
    AdReward& unit = f.reward();
    AdToken token;
    std::vector<std::string> heard;

    RewardedFixture() {
        unit.EventComplete.Add([this](AdReward& u) {
            heard.push_back(std::string("complete:") + AdStatusName(u.status) +
                            (u.IsContext(&token) ? "" : ":other"));
        });
        unit.EventClose.Add(
            [this](AdItem& u) { heard.push_back(std::string("close:") + AdStatusName(u.status)); });
        unit.Load();
        f.Step();
    }
    // Starts a show that stays open, so that the test alone decides which reports follow and when.
    void ShowHeld() {
        f.sdk->showEnding = Ending::Hold;
        unit.Show(&token);
        f.Step();
    }
    void Deliver(AdReport report) {
        f.sdk->Deliver(AdFormat::Rewarded, report);
        f.Step();
    }
};

TEST(AdReward, TheRewardIsGrantedOnceWhateverOrderAndNumberOfReportsComeIn) {
    struct Step {
        AdReport report;
        double waitAfter = 0;  // seconds
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::vector<std::string> heard;
    };
    // A reward reported while the ad is open is kept until the show ends: complete is heard with
    // status Closed, just before close. One that comes after the close is granted on arrival. The
    // 0.5 s wait stays short of the reload one second after the close, while the 3 s waits go past
    // it and show that nothing is granted late.
    const Case cases[] = {
        {"reward then close",
         {{AdReport::EarnedReward}, {AdReport::Closed}},
         {"complete:Closed", "close:Closed"}},
        {"close then reward within a second",
         {{AdReport::Closed, 0.5}, {AdReport::EarnedReward}},
         {"close:Closed", "complete:Closed"}},
        {"close without a reward", {{AdReport::Closed, 3}}, {"close:Closed"}},
        {"doubled reports",
         {{AdReport::EarnedReward},
          {AdReport::EarnedReward},
          {AdReport::Closed},
          {AdReport::Closed},
          {AdReport::EarnedReward}},
         {"complete:Closed", "close:Closed"}},
        {"a failed show", {{AdReport::FailedToShow, 3}}, {"close:Closed"}},
        {"a reward, then a failed show",
         {{AdReport::EarnedReward}, {AdReport::FailedToShow}},
         {"complete:Closed", "close:Closed"}},
        {"an opening report changes nothing",
         {{AdReport::Opening}, {AdReport::Opening}, {AdReport::Closed}},
         {"close:Closed"}},
    };
    for (const Case& c : cases) {
        RewardedFixture r;
        r.ShowHeld();
        for (const Step& s : c.steps) {
            r.Deliver(s.report);
            if (s.waitAfter > 0) r.f.Run(s.waitAfter);
        }
        EXPECT_EQ(r.heard, c.heard) << c.name;
    }
}

TEST(AdReward, ARewardThatComesAfterTheReloadBeganStillCountsForItsShow) {
    RewardedFixture r;
    r.ShowHeld();
    // The reload puts a new object into rewardedAd, so the shown one is kept here to report on it
    // later.
    std::shared_ptr<sdk::RewardedAd> shown = r.unit.rewardedAd;
    r.Deliver(AdReport::Closed);
    r.f.Run(1.5);  // reloaded and loaded again with a new ad object
    ASSERT_EQ(r.unit.status, AdStatus::Loaded);
    ASSERT_NE(r.unit.rewardedAd, shown);

    shown->Post(AdReport::EarnedReward);
    r.f.Step();
    // The second report of the same reward must be ignored. The single complete carries status
    // Loaded because the unit already holds its next ad.
    shown->Post(AdReport::EarnedReward);
    r.f.Step();
    EXPECT_EQ(r.heard, (std::vector<std::string>{"close:Closed", "complete:Loaded"}));
}

TEST(AdReward, ARewardOfAnEarlierShowOrOfAnAdNeverShownGrantsNothing) {
    RewardedFixture r;
    r.ShowHeld();
    std::shared_ptr<sdk::RewardedAd> first = r.unit.rewardedAd;
    r.Deliver(AdReport::Closed);
    r.f.Run(1.5);
    LogCapture log;
    r.Deliver(AdReport::EarnedReward);  // to the new object, which was never shown
    EXPECT_TRUE(log.HasError("reported a reward for an ad that was not shown"));

    r.ShowHeld();  // the next show begins: the first show's reward no longer counts
    first->Post(AdReport::EarnedReward);
    r.f.Step();
    // The second show is still held open, so the one close heard is that of the first show.
    EXPECT_EQ(r.heard, std::vector<std::string>{"close:Closed"});
    EXPECT_TRUE(first->OnUserEarnedReward.empty());
}

TEST(AdReward, AFailedLoadAndItsRetryLeaveOneAdObjectSubscribed) {
    AdFixture f;
    f.sdk->FailNextLoads(1);
    AdReward& unit = f.reward();
    unit.Load();
    std::shared_ptr<sdk::RewardedAd> first = unit.rewardedAd;
    f.Step();
    ASSERT_EQ(unit.status, AdStatus::Closed);
    // The retry comes 2 s after the failure, and the last 0.1 s leaves frames for its load to be
    // answered.
    f.Run(2.1);
    ASSERT_EQ(unit.status, AdStatus::Loaded);
    ASSERT_NE(unit.rewardedAd, first);
    // The replaced object must have no listeners left on its six events, or its late reports would
    // change the status of a unit that has moved on to another ad.
    EXPECT_TRUE(first->OnAdLoaded.empty() && first->OnAdFailedToLoad.empty() &&
                first->OnAdOpening.empty() && first->OnAdFailedToShow.empty() &&
                first->OnUserEarnedReward.empty() && first->OnAdClosed.empty());
    // Six listeners in all fit one for each event. Subscribing twice, at the first load and again
    // at the retry, would give 12.
    const auto& now = *unit.rewardedAd;
    EXPECT_EQ(now.OnAdLoaded.size() + now.OnAdFailedToLoad.size() + now.OnAdOpening.size() +
                  now.OnAdFailedToShow.size() + now.OnUserEarnedReward.size() +
                  now.OnAdClosed.size(),
              6u);
    // A late report of the replaced object reaches nothing.
    first->Post(AdReport::FailedToLoad);
    f.Step();
    EXPECT_EQ(unit.status, AdStatus::Loaded);
}

TEST(AdReward, ReportsHandedOverFromAnotherThreadKeepTheirOrder) {
    AdFixture f;
    f.sdk->fromWorkerThread = true;
    f.sdk->showEnding = Ending::CloseThenReward;
    AdReward& unit = f.reward();
    AdToken token;
    std::vector<std::string> heard;
    unit.EventComplete.Add([&](AdReward&) { heard.push_back("complete"); });
    unit.EventClose.Add([&](AdItem&) { heard.push_back("close"); });
    // The worker hands each report over in its own time.
    auto stepUntil = [&f](auto done) {
        // The worker runs in real time, so each pass sleeps a millisecond before stepping the
        // world. The limit of 2000 passes makes a report that never comes fail the test instead of
        // hanging it.
        for (int i = 0; i < 2000 && !done(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            f.Step();
        }
    };
    unit.Load();
    stepUntil([&] { return unit.status == AdStatus::Loaded; });
    ASSERT_EQ(unit.status, AdStatus::Loaded);
    unit.Show(&token);
    stepUntil([&] { return heard.size() >= 2; });
    // The order shows whether the reports were swapped: a reward known before the close would be
    // heard as complete first.
    EXPECT_EQ(heard, (std::vector<std::string>{"close", "complete"}));
}

}  // namespace
}  // namespace qw::game::test
