// The catalogue: each report's calls, services and parameters in order; a failing service
// inside a caught report is logged and ends that report only; the rating report is not caught.
#include "game/analytics/event_catalogue.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/log.hpp"
#include "game/analytics/analytics_services.hpp"
#include "sdk/analytics/analytics_error.hpp"
#include "sdk/analytics/fake_analytics.hpp"
#include "tests/support/case_name.hpp"

namespace qw::game {
namespace {

using Calls = std::vector<std::string>;

// One report with its arguments already bound, so that the same row can run against a world with
// working, failing or absent services. The calls are the full expected list in the fake's own text
// form, service name first; the failure test relies on that prefix.
struct ReportCase {
    const char* name;
    std::function<void(const World&)> report;
    Calls calls;
};

// Lets GoogleTest print a case by its name rather than as raw bytes.
std::ostream& operator<<(std::ostream& out, const ReportCase& c) {
    return out << c.name;
}

// Start, fail and complete events pad their ids to two digits, while find_correct writes them
// plain: level 7 of chapter 2 is 2_7. The level_name parameter is a sum, so chapter 2 level 123
// gives 2 * 100 + 123 = 323, the same number chapter 3 level 23 would give; the padded ids keep
// the two apart.
const ReportCase kCaughtReports[] = {
    {"LevelStartChapter1Level5",
     [](const World& w) { ReportLevelStart(w, 1, 5); },
     {"attribution TrackEvent start_level-01-05", "standard-events LogEvent start_level-01-05",
      "standard-events LogEvent level_start {level_name=105}",
      "progression AddProgressionEvent start {01, 05}"}},
    {"LevelFailChapter12Level3",
     [](const World& w) { ReportLevelFail(w, 12, 3); },
     {"attribution TrackEvent fail_level-12-03", "standard-events LogEvent fail_level-12-03",
      "standard-events LogEvent level_end {level_name=1203, success=false}",
      "progression AddProgressionEvent fail {12, 03}"}},
    {"LevelCompleteChapter2Level123",
     [](const World& w) { ReportLevelComplete(w, 2, 123); },
     {"attribution TrackEvent complete_level-02-123",
      "standard-events LogEvent complete_level-02-123",
      "standard-events LogEvent level_end {level_name=323, success=true}",
      "progression AddProgressionEvent complete {02, 123}"}},
    {"FindCorrectChapter2Level7Lamp",
     [](const World& w) { ReportFindCorrect(w, 2, 7, "lamp"); },
     {"attribution TrackEvent find_correct_2_7_lamp",
      "standard-events LogEvent find_correct_2_7_lamp",
      "standard-events LogEvent find_correct {level_name=207, pointName=lamp}",
      "progression AddDesignEvent find_correct:2:7:lamp"}},
    {"FindCorrectWithoutEnNameSendsNothing",
     [](const World& w) { ReportFindCorrect(w, 2, 7, ""); },
     {}},
    {"HintGoesToTheStandardEventsServiceOnly",
     [](const World& w) { ReportHint(w, 3, 11); },
     {"standard-events LogEvent hint {level_name=311}"}},
};

class CatalogueTest : public ::testing::TestWithParam<ReportCase> {
  protected:
    World world;
    sdk::FakeAnalytics fake;
    LogCapture log;

    CatalogueTest() { InstallAnalyticsServices(world, fake); }
};

TEST_P(CatalogueTest, EachReportSendsItsEventsToItsServicesInOrder) {
    GetParam().report(world);
    EXPECT_EQ(fake.calls(), GetParam().calls);
    EXPECT_TRUE(log.errors().empty());
}

// A service that fails on every call: the report stops at its first call to it, the calls
// before it were made, its message is logged once, and nothing escapes to the caller.
TEST_P(CatalogueTest, AFailingServiceEndsTheReportThereAndIsLogged) {
    // Takes down one service per round. Installing again points the same world at this round's
    // fake, so the fixture's own fake gets none of these calls.
    for (const char* service : {"attribution", "standard-events", "progression"}) {
        sdk::FakeAnalytics failing;
        InstallAnalyticsServices(world, failing);
        failing.FailService(service, std::string(service) + " is down");
        // Opened per round, so an earlier service's message cannot be counted here.
        LogCapture failures;
        EXPECT_NO_THROW(GetParam().report(world));

        // Works out the expected calls from the full list by cutting it at the first call to the
        // failing service. For a level start with progression down the first three calls remain;
        // with attribution down none do.
        Calls before;
        bool reached = false;
        for (const std::string& call : GetParam().calls) {
            // A prefix test: rfind from position 0 can match only at the start. The added space
            // makes it compare the whole service name.
            if (call.rfind(std::string(service) + " ", 0) == 0) {
                reached = true;
                break;
            }
            before.push_back(call);
        }
        EXPECT_EQ(failing.calls(), before) << service;
        // A report that does not use the failing service must log nothing: a hint with attribution
        // down is sent as usual.
        EXPECT_EQ(failures.errors(), reached ? Calls{std::string(service) + " is down"} : Calls{})
            << service;
    }
}

TEST_P(CatalogueTest, WithoutServicesAReportLogsWhatIsMissing) {
    World bare;
    EXPECT_NO_THROW(GetParam().report(bare));
    // A report that sends nothing returns before it asks for a service, so even a bare world gives
    // no error.
    if (GetParam().calls.empty()) {
        EXPECT_TRUE(log.errors().empty());
    } else {
        // One error although several services are missing, because the report ends at the first
        // one it cannot find. The assert also guards the index below.
        ASSERT_EQ(log.errors().size(), 1u);
        EXPECT_NE(log.errors()[0].find("is not started"), std::string::npos) << log.errors()[0];
    }
}

INSTANTIATE_TEST_SUITE_P(Reports, CatalogueTest, ::testing::ValuesIn(kCaughtReports),
                         qw::test::CaseName());

TEST(ReviewStarReport, ThreeStarsGoToThreeServicesTheStandardEventsServiceFirst) {
    World world;
    sdk::FakeAnalytics fake;
    InstallAnalyticsServices(world, fake);
    ReportReviewStar(world, 3);
    EXPECT_EQ(fake.calls(),
              (Calls{"standard-events LogEvent ReviewStar3", "attribution TrackEvent ReviewStar3",
                     "progression AddDesignEvent ReviewStar3"}));
}

// Follows the order of the calls: the standard-events call is made, attribution throws, and
// progression is not reached. Whoever calls this report has to catch the exception.
TEST(ReviewStarReport, HasNoCatchOfItsOwnAFailureReachesItsCaller) {
    World world;
    sdk::FakeAnalytics fake;
    InstallAnalyticsServices(world, fake);
    fake.FailService("attribution", "tracker down");
    LogCapture log;
    EXPECT_THROW(ReportReviewStar(world, 5), sdk::AnalyticsError);
    EXPECT_EQ(fake.calls(), Calls{"standard-events LogEvent ReviewStar5"});
    EXPECT_TRUE(log.errors().empty()) << "logging it is the caller's part";
}

// Two digits are a minimum, not a cut: 5 becomes 05, but 123 stays whole. The level name has no
// padding, so 12 * 100 + 3 gives 1203.
TEST(CatalogueNames, IdsHaveAtLeastTwoDigitsAndTheLevelNameIsChapterTimes100PlusLevel) {
    EXPECT_EQ(TwoDigitId(5), "05");
    EXPECT_EQ(TwoDigitId(12), "12");
    EXPECT_EQ(TwoDigitId(123), "123");
    EXPECT_EQ(ReportLevelName(1, 5), "105");
    EXPECT_EQ(ReportLevelName(12, 3), "1203");
}

TEST(RunCaught, AnyFailureIsLoggedAndGoesNoFurther) {
    LogCapture log;
    // A standard exception is logged with its own message; the thrown int below has none and gets
    // the general line instead.
    RunCaught([] { throw std::runtime_error("disk full"); });
    RunCaught([] { throw 42; });
    EXPECT_EQ(log.errors(), (Calls{"disk full", "an analytics report failed"}));
}

}  // namespace
}  // namespace qw::game
