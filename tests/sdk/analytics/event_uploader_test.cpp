// The uploader against a collector on the loopback address: whatever the collector does
// (accepts, refuses, answers slowly, is down and comes back), every event arrives, and none
// arrives twice once a batch holding it was accepted.
#include "sdk/analytics/event_uploader.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <nlohmann/json.hpp>

#include "sdk/analytics/curl_http_poster.hpp"
#include "tests/sdk/analytics/loopback_collector.hpp"
#include "tests/support/case_name.hpp"
#include "tests/support/temp_folder.hpp"

namespace qw::sdk {
namespace {

using namespace std::chrono_literals;
using test::CollectorAnswer;
using test::LoopbackCollector;

std::vector<std::uint64_t> Range(std::uint64_t first, std::uint64_t last) {
    std::vector<std::uint64_t> seqs;
    for (std::uint64_t s = first; s <= last; ++s) seqs.push_back(s);
    return seqs;
}

class EventUploaderTest : public ::testing::Test {
  protected:
    // An uploader is a local of the test body, so it is destroyed before these members, which its
    // report callback reaches through this. Tests that also make a collector declare it before the
    // uploader where both share a scope, or reset the uploader first, so the uploader does not
    // outlive the address it sends to.
    test::TempFolder dir;
    FakeClock clock;
    EventQueue queue{dir.File("analytics"), clock};
    CurlHttpPoster poster;
    std::mutex reportMutex;
    std::vector<std::string> errors, infos;

    // Expected numbers in the tests rest on these values: batchSize 40 splits 100 events into 40,
    // 40 and 20, and a requestTimeout of 400 ms makes an answer after 1500 ms come too late. The
    // short delays keep the retries quick.
    UploaderOptions Options(const std::string& url) {
        UploaderOptions options;
        options.collectorUrl = url;
        options.installId = "0123456789abcdef0123456789abcdef";
        options.batchSize = 40;
        options.gatherDelay = 20ms;
        options.firstRetryDelay = 20ms;
        options.longestRetryDelay = 160ms;
        options.requestTimeout = 400ms;
        options.jitterSeed = 7;
        return options;
    }

    std::unique_ptr<EventUploader> StartUploader(const std::string& url) {
        return std::make_unique<EventUploader>(
            queue, poster, Options(url), [this](LogLevel level, const std::string& line) {
                // The report may come from a thread other than the test's, so both lists are
                // filled under the lock. A line of any level but Error goes to infos.
                std::lock_guard lock(reportMutex);
                (level == LogLevel::Error ? errors : infos).push_back(line);
            });
    }

    void Append(int count) {
        for (int i = 0; i < count; ++i) queue.Append("attribution", "event");
    }

    // Waits until the collector has accepted `count` events and the queue knows it.
    void WaitForAccepted(LoopbackCollector& collector, std::size_t count) {
        // Both sides are checked because the collector knows of an accepted batch before its
        // answer has reached the uploader and moved the queue's mark. Waiting for the collector
        // alone could let a test stop the uploader in between, with the batch still queued.
        ASSERT_TRUE(collector.WaitFor([&] {
            return collector.AcceptedSeqs().size() >= count && queue.acceptedSeq() >= count;
        })) << "accepted "
            << collector.AcceptedSeqs().size() << " of " << count;
    }
};

TEST_F(EventUploaderTest, AcceptedBatchesCarryEveryEventOnceInOrderAndLeaveTheQueueEmpty) {
    LoopbackCollector collector;
    // Appending before the uploader starts means full batches are there from its first look;
    // otherwise the number of requests would depend on timing.
    Append(100);
    auto uploader = StartUploader(collector.url());
    WaitForAccepted(collector, 100);
    Append(5);
    WaitForAccepted(collector, 105);
    // Stopping the uploader first means no request or report is added while the results are
    // compared, which is why errors can be read below without the lock.
    uploader.reset();

    EXPECT_EQ(collector.AcceptedSeqs(), Range(1, 105));
    const auto requests = collector.requests();
    EXPECT_EQ(requests.size(), 4u);  // 40 + 40 + 20, then the 5 that came later
    const nlohmann::json first = nlohmann::json::parse(requests[0].body);
    EXPECT_EQ(first["install"], "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(first["events"][0]["service"], "attribution");
    EXPECT_EQ(requests[0].path, "/events");
    EXPECT_TRUE(queue.Pending(1000).empty());
    EXPECT_EQ(queue.acceptedSeq(), 105u);
    EXPECT_TRUE(errors.empty());
}

// Each way the collector can fail, followed by a collector that accepts.
struct FailingCollectorCase {
    const char* name;
    CollectorAnswer failure;
    int failingRequests;
};

std::ostream& operator<<(std::ostream& out, const FailingCollectorCase& c) {
    return out << c.name;
}

// The base fixture already derives from Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class EventUploaderFailureTest : public EventUploaderTest,
                                 public ::testing::WithParamInterface<FailingCollectorCase> {};

TEST_P(EventUploaderFailureTest, EventsStayQueuedUntilAcceptedAndArriveOnceAfterThat) {
    const FailingCollectorCase& c = GetParam();
    LoopbackCollector collector;
    collector.SetScript(
        [c](int number, const std::string&) {
            // Requests are numbered from 0, so with failingRequests 3 the requests 0, 1 and 2 fail
            // and request 3 is the first to be accepted.
            return number < c.failingRequests ? c.failure : CollectorAnswer{};
        },
        Options("").requestTimeout);
    // 70 events are more than one batch of 40, so the upload also has to carry on past the batch
    // that failed.
    Append(70);
    auto uploader = StartUploader(collector.url());
    WaitForAccepted(collector, 70);
    uploader.reset();

    EXPECT_EQ(collector.AcceptedSeqs(), Range(1, 70));
    EXPECT_TRUE(queue.Pending(1000).empty());
    std::lock_guard lock(reportMutex);
    // The state is reported when it changes: three refusals in a row give one error, and the first
    // success after them gives one info line.
    ASSERT_EQ(errors.size(), 1u) << "one line for the run of failures, not one a try";
    EXPECT_NE(errors[0].find("analytics upload failed"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("the events stay queued"), std::string::npos) << errors[0];
    ASSERT_EQ(infos.size(), 1u);
    EXPECT_NE(infos[0].find("works again"), std::string::npos) << infos[0];
}

// A 400 is tried again just like a 503, so no answer in this list makes the uploader drop events.
INSTANTIATE_TEST_SUITE_P(
    Collectors, EventUploaderFailureTest,
    ::testing::Values(FailingCollectorCase{"Refused", {503, 0ms, false}, 3},
                      FailingCollectorCase{"RefusedAsBadRequest", {400, 0ms, false}, 2},
                      // Answers after the uploader stopped waiting: those batches come again.
                      FailingCollectorCase{"TooSlow", {200, 1500ms, false}, 1}),
    test::CaseName());

TEST_F(EventUploaderTest, ACollectorThatIsDownAndComesBackGetsEverythingOnce) {
    const int port = LoopbackCollector::FreePort();
    Append(30);
    auto uploader = StartUploader("http://127.0.0.1:" + std::to_string(port) + "/events");
    // Several tries find nobody there.
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    // The deadline keeps a stuck uploader from hanging the test; the assertion after the loop
    // tells a timeout from three real failures.
    while (uploader->failedTries() < 3 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(5ms);
    ASSERT_GE(uploader->failedTries(), 3u);
    EXPECT_EQ(queue.acceptedSeq(), 0u);
    Append(10);

    // Listens on the very port the uploader has been trying, so the next try gets through without
    // a new uploader. It finds the first 30 events and the 10 added during the outage.
    LoopbackCollector collector(port);
    WaitForAccepted(collector, 40);
    uploader.reset();
    EXPECT_EQ(collector.AcceptedSeqs(), Range(1, 40));
    std::lock_guard lock(reportMutex);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("next try in"), std::string::npos) << errors[0];
}

TEST_F(EventUploaderTest, AppendsGoOnWhileACollectorHoldsABatch) {
    LoopbackCollector collector;
    collector.SetScript([](int number, const std::string&) {
        CollectorAnswer answer;
        // Only the first request is held. A second batch sent meanwhile would be answered at once
        // and show up in requests(), so the count of 0 below also shows that none was sent
        // alongside the held one.
        answer.hold = number == 0;
        return answer;
    });
    Append(10);
    auto uploader = StartUploader(collector.url());
    ASSERT_TRUE(collector.WaitFor([&] { return collector.heldNow() == 1; }));
    // The batch is in flight and unanswered; the appending thread is not held up by it.
    Append(25);
    EXPECT_EQ(queue.lastSeq(), 35u);
    EXPECT_EQ(collector.requests().size(), 0u);
    collector.Release();
    WaitForAccepted(collector, 35);
    EXPECT_EQ(collector.AcceptedSeqs(), Range(1, 35));
}

TEST_F(EventUploaderTest, StoppingWhileABatchIsInFlightKeepsItQueuedForTheNextRun) {
    {
        LoopbackCollector collector;
        collector.SetScript([](int, const std::string&) {
            CollectorAnswer answer;
            answer.hold = true;
            return answer;
        });
        Append(12);
        auto uploader = StartUploader(collector.url());
        ASSERT_TRUE(collector.WaitFor([&] { return collector.heldNow() == 1; }));
        uploader.reset();  // ends the request in flight
        // The collector had the batch but never answered, so the mark must not move. The second
        // uploader works on the same queue and has to send all 12 again.
        EXPECT_EQ(queue.acceptedSeq(), 0u);
    }
    LoopbackCollector collector;
    auto uploader = StartUploader(collector.url());
    WaitForAccepted(collector, 12);
    EXPECT_EQ(collector.AcceptedSeqs(), Range(1, 12));
}

TEST_F(EventUploaderTest, EventsAcceptedInAnEarlierRunAreNeverSentAgain) {
    {
        LoopbackCollector collector;
        Append(20);
        auto uploader = StartUploader(collector.url());
        WaitForAccepted(collector, 20);
    }
    Append(3);
    LoopbackCollector collector;
    auto uploader = StartUploader(collector.url());
    WaitForAccepted(collector, 3);
    uploader.reset();
    // The second collector starts with an empty record, so a repeat of any of the first 20 events
    // would show here as a seq below 21.
    EXPECT_EQ(collector.AcceptedSeqs(), Range(21, 23));
}

TEST_F(EventUploaderTest, ABatchTooLargeForTheCollectorIsHalvedUntilItFits) {
    LoopbackCollector collector;
    collector.SetScript([](int, const std::string& body) {
        CollectorAnswer answer;
        // The first batch of 40 is refused, and so is its half of 20; the next half, 10, is within
        // the 12 allowed.
        if (nlohmann::json::parse(body)["events"].size() > 12) answer.status = 413;
        return answer;
    });
    Append(50);
    auto uploader = StartUploader(collector.url());
    WaitForAccepted(collector, 50);
    EXPECT_EQ(collector.AcceptedSeqs(), Range(1, 50));
}

TEST(BatchBodyTest, ABatchIsTheInstallIdAndTheQueuedLinesAsTheyStand) {
    // The id is escaped as JSON text, so its quote gains a backslash, while the queued lines go in
    // as objects without being quoted again. With no events the body is still valid JSON with an
    // empty list.
    EXPECT_EQ(BatchBody("id\"1", {{1, "{\"seq\":1}"}, {2, "{\"seq\":2}"}}),
              "{\"install\":\"id\\\"1\",\"events\":[{\"seq\":1},{\"seq\":2}]}");
    EXPECT_EQ(BatchBody("x", {}), "{\"install\":\"x\",\"events\":[]}");
}

}  // namespace
}  // namespace qw::sdk
