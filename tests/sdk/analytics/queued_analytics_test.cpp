// The services as shipped: what each call writes into the record, the social SDK's start-up
// through the main thread, the install id, and the whole chain up to a collector.
#include "sdk/analytics/queued_analytics.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"
#include "tests/sdk/analytics/loopback_collector.hpp"
#include "tests/support/temp_folder.hpp"

namespace qw::sdk {
namespace {

using namespace std::chrono_literals;

// Jobs for the main thread, run when the test says (the start of a frame).
struct MainThreadJobs {
    // Guards jobs, which background threads add to while the test thread reads or takes them.
    std::mutex mutex;
    std::vector<std::function<void()>> jobs;

    // The returned function keeps a pointer to this object, so the object must outlive whatever
    // posts through it.
    MainThreadPost Poster() {
        return [this](std::function<void()> job) {
            std::lock_guard lock(mutex);
            jobs.push_back(std::move(job));
        };
    }
    void RunPending() {
        // Taken out under the lock but run without it, so a job may post another without deadlock.
        // Such a job waits for the next RunPending.
        std::vector<std::function<void()>> due;
        {
            std::lock_guard lock(mutex);
            due.swap(jobs);
        }
        for (auto& job : due) job();
    }
};

// Gives each test a fresh folder, a fake clock, a job list and a log capture. As fixture members
// they outlive the QueuedAnalytics objects that the test bodies create, which use the clock and
// the job list by reference or pointer.
class QueuedAnalyticsTest : public ::testing::Test {
  protected:
    test::TempFolder dir;
    FakeClock clock{LocalDateTime::ToTicks(2026, 5, 2, 18, 0, 0)};
    MainThreadJobs mainThread;
    LogCapture log;

    QueuedAnalyticsOptions Options(std::string collector = {}) {
        QueuedAnalyticsOptions options;
        options.folder = dir.File("analytics");
        options.collectorUrl = std::move(collector);
        // Short delays let the tests with a collector reach their first upload and first retry
        // quickly.
        options.upload.gatherDelay = 10ms;
        options.upload.firstRetryDelay = 10ms;
        return options;
    }

    // "service event {params}" for every pending event.
    static std::vector<std::string> Record(QueuedAnalytics& analytics) {
        std::vector<std::string> out;
        // The limit of 1000 is far above what these tests queue, so no event is cut off.
        for (const QueuedEvent& e : analytics.queue().Pending(1000)) {
            // The ordered type keeps the keys as they stand in the line, so the comparisons also
            // check the order in which parameters were written.
            const nlohmann::ordered_json line = nlohmann::ordered_json::parse(e.line);
            out.push_back(line["service"].get<std::string>() + " " +
                          line["event"].get<std::string>() + " " + line["params"].dump());
        }
        return out;
    }
};

TEST_F(QueuedAnalyticsTest, EachServiceCallBecomesOneEventOfItsServiceInTheRecord) {
    QueuedAnalytics analytics(Options(), clock, mainThread.Poster());
    analytics.standardEvents().LogEvent("hint");
    analytics.standardEvents().LogEvent(StandardEventsService::kEventLevelStart,
                                        StandardEventsService::kParameterLevelName, "105");
    analytics.standardEvents().LogEvent(StandardEventsService::kEventLevelEnd,
                                        {{"level_name", "1203"}, {"success", "false"}});
    analytics.tracker().TrackEvent("adsdk_init_start");
    TrackerEvent end{"adsdk_init_end", {}};
    // A number must stay a number: this becomes 3 without quotes, while the level name "105" above
    // was given as text and keeps its quotes.
    end.Add("time", std::int64_t{3});
    analytics.tracker().TrackEvent(end);
    analytics.progression().Initialize();
    // The status is expected in lower case, and the two level parts under the keys progression01
    // and progression02.
    analytics.progression().AddProgressionEvent(ProgressionStatus::Fail, "12", "03");
    analytics.progression().AddDesignEvent("find_correct:2:7:lamp");
    analytics.social().ActivateApp();
    // The value comes out first, as valueToSum, ahead of the call's own parameters.
    analytics.social().LogAppEvent("opened", 1.0, {{"from", std::string("menu")}});

    EXPECT_EQ(
        Record(analytics),
        (std::vector<std::string>{
            R"(standard-events hint {})",
            R"(standard-events level_start {"level_name":"105"})",
            R"(standard-events level_end {"level_name":"1203","success":"false"})",
            R"(attribution adsdk_init_start {})",
            R"(attribution adsdk_init_end {"time":3})",
            R"(progression initialize {})",
            R"(progression progression {"status":"fail","progression01":"12","progression02":"03"})",
            R"(progression design {"eventId":"find_correct:2:7:lamp"})",
            R"(social activate_app {})",
            R"(social opened {"valueToSum":1.0,"from":"menu"})",
        }));
}

TEST_F(QueuedAnalyticsTest, TheSocialSdkIsInitialisedOnTheMainThreadNeverInsideInit) {
    QueuedAnalytics analytics(Options(), clock, mainThread.Poster());
    int completions = 0;
    analytics.social().Init([&] {
        // The flag must already be set when the callback runs, not just after it.
        EXPECT_TRUE(analytics.social().IsInitialized());
        ++completions;
    });
    // Init has only posted a job so far; the state changes when RunPending plays the main thread.
    EXPECT_FALSE(analytics.social().IsInitialized());
    EXPECT_EQ(completions, 0);
    mainThread.RunPending();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Record(analytics), std::vector<std::string>{"social initialize {}"});
}

TEST_F(QueuedAnalyticsTest, TheInstallIdIsMadeOnceAndKeptAcrossRuns) {
    std::string first;
    {
        // The inner scope destroys the first object before the second opens the same folder, as
        // when one run ends and the next begins.
        QueuedAnalytics analytics(Options(), clock, mainThread.Poster());
        first = analytics.installId();
        EXPECT_EQ(first.size(), 32u);
    }
    QueuedAnalytics again(Options(), clock, mainThread.Poster());
    EXPECT_EQ(again.installId(), first);
    EXPECT_EQ(test::ReadText(dir.File("analytics/install-id")), first + "\n");
}

TEST_F(QueuedAnalyticsTest, ADamagedInstallIdIsReportedKeptAsideAndReplaced) {
    // Written before the object is built, so the damaged file is what it finds at start-up.
    dir.Write("analytics/install-id", "not an id\n");
    QueuedAnalytics analytics(Options(), clock, mainThread.Poster());
    // The report may be waiting as a main thread job, so the jobs run before the log is checked.
    mainThread.RunPending();
    EXPECT_EQ(analytics.installId().size(), 32u);
    EXPECT_TRUE(log.HasError("install id"));
    // The old content must survive unchanged under the new name.
    EXPECT_EQ(test::ReadText(dir.File("analytics/install-id.damaged")), "not an id\n");
}

TEST_F(QueuedAnalyticsTest, ProblemsOfTheBackgroundThreadsReachTheLogOnlyOnTheMainThread) {
    // With nothing listening on this port the upload fails, which is the problem to be reported.
    const int port = test::LoopbackCollector::FreePort();
    QueuedAnalytics analytics(Options("http://127.0.0.1:" + std::to_string(port) + "/e"), clock,
                              mainThread.Poster());
    // Gives the uploader something to send; the failure follows from trying.
    analytics.tracker().TrackEvent("x");
    // The uploader's first failed try is reported through the main thread's jobs.
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (std::chrono::steady_clock::now() < deadline) {
        {
            // The lock covers only this look at the list and is released before the sleep, so the
            // background thread can post.
            std::lock_guard lock(mainThread.mutex);
            if (!mainThread.jobs.empty()) break;
        }
        std::this_thread::sleep_for(5ms);
    }
    // The job is waiting but has not run, so the log must still be empty. If no job came within 30
    // seconds, the last check fails instead.
    EXPECT_TRUE(log.errors().empty());
    mainThread.RunPending();
    EXPECT_TRUE(log.HasError("analytics upload failed"));
}

TEST_F(QueuedAnalyticsTest, WithACollectorSetTheRecordIsSentThereAndRemoved) {
    // Declared before the analytics object and so destroyed after it: the server is still up while
    // the uploader shuts down.
    test::LoopbackCollector collector;
    QueuedAnalytics analytics(Options(collector.url()), clock, mainThread.Poster());
    EXPECT_TRUE(analytics.uploading());
    analytics.tracker().TrackEvent("start_level-01-01");
    analytics.standardEvents().LogEvent("start_level-01-01");
    // The two calls below the URL check get seqs 1 and 2, so 2 means both were accepted. A failed
    // ASSERT leaves the test before at(0) could be asked for a request that never came.
    ASSERT_TRUE(collector.WaitFor([&] { return analytics.queue().acceptedSeq() == 2; }));
    const nlohmann::json batch = nlohmann::json::parse(collector.requests().at(0).body);
    EXPECT_EQ(batch["install"], analytics.installId());
    // Both events are expected in the first request, so they must be queued within the gather
    // delay.
    EXPECT_EQ(batch["events"].size(), 2u);
    EXPECT_TRUE(analytics.queue().Pending(10).empty());
}

TEST_F(QueuedAnalyticsTest, WithoutACollectorNothingIsSentAndTheRecordStays) {
    QueuedAnalytics analytics(Options(), clock, mainThread.Poster());
    EXPECT_FALSE(analytics.uploading());
    analytics.tracker().TrackEvent("kept");
    // The event is still pending, as there is no upload to remove it.
    EXPECT_EQ(analytics.queue().Pending(10).size(), 1u);
}

}  // namespace
}  // namespace qw::sdk
