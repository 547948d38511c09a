// The level's reports: a right find of a new point, after the level's find event, and a hint,
// both naming the level itself.
#include "game/level/level_reports.hpp"

#include <gtest/gtest.h>

#include "tests/game/level/level_fixture.hpp"

namespace qw::game::test {
namespace {

struct ReportingLevel : LevelFixture {
    sdk::FakeAnalytics analytics;

    ReportingLevel()
        : LevelFixture({{"lamp", -2.35f, 1.1f}, {"photo", 3.05f, -0.4f}}, true, kDefaultHotspotSize,
                       2, 7) {
        InstallAnalyticsServices(world, analytics);
        level->Play();
    }
};

TEST(LevelReports, ARightFindReportsThePointsEnglishNameOnceAfterTheFindEvent) {
    ReportingLevel f;
    std::size_t callsAtFindEvent = 99;
    f.level->EventFind.Add([&] { callsAtFindEvent = f.analytics.calls().size(); });
    f.Tap(f.Spot(f.B(), 0));
    EXPECT_EQ(callsAtFindEvent, 0u) << "the report follows the find event";
    EXPECT_EQ(f.analytics.calls(),
              (std::vector<std::string>{
                  "attribution TrackEvent find_correct_2_7_lamp en",
                  "standard-events LogEvent find_correct_2_7_lamp en",
                  "standard-events LogEvent find_correct {level_name=207, pointName=lamp en}",
                  "progression AddDesignEvent find_correct:2:7:lamp en"}));
    f.analytics.ClearCalls();
    f.Tap(f.Spot(f.A(), 0));  // the same point again is no find
    f.Tap(f.Empty(f.A()));    // nor is a wrong tap
    EXPECT_TRUE(f.analytics.calls().empty());
}

TEST(LevelReports, APointWithoutEnglishNameIsFoundWithoutAReport) {
    ReportingLevel f;
    // The content as a designer left it: the second point has no English name yet.
    const_cast<DifPoint*>(f.Point(1))->enName.clear();
    f.Tap(f.Spot(f.A(), 1));
    EXPECT_EQ(f.level->findList.size(), 1u);
    EXPECT_TRUE(f.analytics.calls().empty());
}

TEST(LevelReports, AHintIsReportedFirstToTheStandardEventsServiceOnly) {
    ReportingLevel f;
    ASSERT_TRUE(f.level->CanHint());
    f.level->Hint(2);
    EXPECT_EQ(f.analytics.calls(),
              std::vector<std::string>{"standard-events LogEvent hint {level_name=207}"});
}

TEST(LevelReports, AFailingServiceDoesNotStopPlay) {
    ReportingLevel f;
    f.analytics.FailService("attribution", "tracker down");
    f.Tap(f.Spot(f.B(), 0));
    EXPECT_EQ(f.level->findList.size(), 1u);
    EXPECT_TRUE(f.log.HasError("tracker down"));
    f.Tap(f.Spot(f.B(), 1));
    f.Run(3.f);
    EXPECT_EQ(f.level->state, GameState::Stop) << "the level is won all the same";
}

}  // namespace
}  // namespace qw::game::test
