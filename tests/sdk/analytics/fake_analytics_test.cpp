#include "sdk/analytics/fake_analytics.hpp"

#include <gtest/gtest.h>

#include "sdk/analytics/analytics_error.hpp"

namespace qw::sdk {
namespace {

TEST(FakeAnalyticsTest, CallsOfAllServicesAreRecordedInOneOrder) {
    FakeAnalytics fake;
    fake.tracker().TrackEvent("a");
    fake.standardEvents().LogEvent("b", "level_name", "105");
    fake.progression().AddProgressionEvent(ProgressionStatus::Start, "01", "05");
    fake.social().LogAppEvent("c", 1.0);
    EXPECT_EQ(fake.calls(), (std::vector<std::string>{
                                "attribution TrackEvent a",
                                "standard-events LogEvent b {level_name=105}",
                                "progression AddProgressionEvent start {01, 05}",
                                "social LogAppEvent c {valueToSum=1}",
                            }));
    // The filtered list keeps the full line, service name included.
    EXPECT_EQ(fake.CallsOf("progression"),
              std::vector<std::string>{"progression AddProgressionEvent start {01, 05}"});
}

TEST(FakeAnalyticsTest, AFailingServiceThrowsUntilToldToStopAndItsCallsAreNotRecorded) {
    FakeAnalytics fake;
    fake.FailService("standard-events", "no network");
    EXPECT_THROW(fake.standardEvents().LogEvent("x"), AnalyticsError);
    fake.tracker().TrackEvent("y");
    // This second FailService call ends the failure armed above, so the next LogEvent is recorded.
    fake.FailService("standard-events", "");
    fake.standardEvents().LogEvent("z");
    EXPECT_EQ(fake.calls(),
              (std::vector<std::string>{"attribution TrackEvent y", "standard-events LogEvent z"}));
    // Only the throwing call for "x" counts here; it is absent from the list compared above.
    EXPECT_EQ(fake.failedCalls(), 1);
}

TEST(FakeAnalyticsTest, TheNextCallFailsOnceWithTheMessageGiven) {
    FakeAnalytics fake;
    fake.FailNextCall("disk full");
    try {
        fake.progression().AddDesignEvent("d");
        // FAIL() returns from the test, so a missing throw never reaches the checks below.
        FAIL() << "no failure";
    } catch (const AnalyticsError& e) {
        EXPECT_STREQ(e.what(), "disk full");
    }
    // The same call again must succeed, and the single entry below shows that the failed one left
    // no line.
    fake.progression().AddDesignEvent("d");
    EXPECT_EQ(fake.calls(), std::vector<std::string>{"progression AddDesignEvent d"});
}

TEST(FakeAnalyticsTest, TheSocialSdkStartsOnlyWhenTheTestCompletesItsInitialisations) {
    FakeAnalytics fake;
    std::vector<int> done;
    fake.social().Init([&] { done.push_back(1); });
    fake.social().Init([&] { done.push_back(2); });
    EXPECT_FALSE(fake.social().IsInitialized());
    EXPECT_EQ(fake.pendingSocialInits(), 2);
    // One completion runs both waiting callbacks, in the order Init was called.
    fake.CompleteSocialInit();
    EXPECT_TRUE(fake.social().IsInitialized());
    EXPECT_EQ(done, (std::vector<int>{1, 2}));
    EXPECT_EQ(fake.pendingSocialInits(), 0);
}

}  // namespace
}  // namespace qw::sdk
