// A process killed (SIGKILL) at any step of writing to the queue loses no event whose Append
// had returned, leaves no half-written event to read, never gives a seq out twice and never
// brings an accepted event back once the accepted mark was stored.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <random>
#include <stdexcept>

#include "engine/core/log.hpp"
#include "sdk/analytics/event_queue.hpp"
#include "tests/support/case_name.hpp"
#include "tests/support/temp_folder.hpp"

namespace qw::sdk {
namespace {

using test::TempFolder;

// What the child tells the parent through a pipe: a seq whose Append returned, or the end of
// an Accept.
constexpr std::uint64_t kAcceptReturned = ~std::uint64_t{0};

struct KillCase {
    const char* name;
    const char* step;  // the step at which the writer is killed; empty: see `tornWrite`
    int occurrence;    // at the n-th time the step is reached
    int appends;       // events appended (before the Accept, if any)
    std::uint64_t accept;
    std::size_t segmentBytes;
    bool tornWrite;  // the kill cuts the next event's write in half (as the kernel can)
    // What reopening the queue shows.
    std::uint64_t acceptedAfter;
    std::uint64_t firstPending, lastPending;  // lastPending 0: whatever the child got to write
};

std::ostream& operator<<(std::ostream& out, const KillCase& c) {
    return out << c.name;
}

const KillCase kKillCases[] = {
    {"AfterAnEventIsWrittenBeforeAppendReturns", "append:written", 5, 10, 0, 256 * 1024, false, 0,
     1, 5},
    {"InTheMiddleOfAnEventsWrite", "", 0, 6, 0, 256 * 1024, true, 0, 1, 6},
    {"AfterANewSegmentIsMadeBeforeItsFirstEvent", "segment:created", 3, 40, 0, 300, false, 0, 1, 0},
    {"AfterTheAcceptedMarkIsWrittenBeforeItIsRenamed", "accept:before-rename", 1, 20, 10, 300,
     false, 0, 1, 20},
    {"AfterTheAcceptedMarkIsStoredBeforeSegmentsGo", "accept:stored", 1, 20, 10, 300, false, 10, 11,
     20},
    {"AfterTheFirstAcceptedSegmentIsRemoved", "accept:segment-removed", 1, 20, 10, 300, false, 10,
     11, 20},
};

void Tell(int pipe, std::uint64_t value) {
    if (::write(pipe, &value, sizeof value) != sizeof value) ::_exit(4);
}

// How a child process ended and what it told through its pipe.
struct ChildRun {
    int status = 0;
    std::vector<std::uint64_t> told;
};

// Runs body(pipe) in a child process, which must not return; kills it after killAfterMicros
// when that is not negative; waits for its end.
ChildRun RunChild(const std::function<void(int pipe)>& body, long killAfterMicros = -1) {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    const pid_t child = ::fork();
    if (child < 0) throw std::runtime_error("fork failed");
    if (child == 0) {
        ::close(ends[0]);
        body(ends[1]);
        ::_exit(6);
    }
    ::close(ends[1]);
    if (killAfterMicros >= 0) {
        const timespec delay{0, killAfterMicros * 1000};
        ::nanosleep(&delay, nullptr);
        ::kill(child, SIGKILL);
    }
    ChildRun run;
    ::waitpid(child, &run.status, 0);
    for (std::uint64_t value; ::read(ends[0], &value, sizeof value) == sizeof value;)
        run.told.push_back(value);
    ::close(ends[0]);
    return run;
}

[[noreturn]] void RunWriter(const std::string& folder, const KillCase& c, int pipe) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    Log::SetSink([](LogLevel, std::string_view) {});
    FakeClock clock;
    int reached = 0;
    EventQueueOptions options;
    options.segmentBytes = c.segmentBytes;
    options.stepHook = [&](std::string_view step) {
        if (step == c.step && ++reached == c.occurrence) ::raise(SIGKILL);
    };
    EventQueue queue(folder, clock, options);
    for (int i = 1; i <= c.appends; ++i)
        Tell(pipe, queue.Append("attribution", "event", {{"i", std::int64_t{i}}}));
    if (c.tornWrite) {
        // Half of the next event's line, with no newline: what a kill in the middle of a write
        // that spans pages leaves behind.
        const std::string segment = folder + "/events-000000000001.jsonl";
        const int fd = ::open(segment.c_str(), O_WRONLY | O_APPEND);
        const std::string half = "{\"seq\":" + std::to_string(c.appends + 1) + ",\"time\":\"20";
        if (::write(fd, half.data(), half.size()) < 0) ::_exit(5);
        ::raise(SIGKILL);
    }
    if (c.accept) {
        queue.Accept(c.accept);
        Tell(pipe, kAcceptReturned);
    }
    ::_exit(0);
}

class EventQueueKillTest : public ::testing::TestWithParam<KillCase> {};

TEST_P(EventQueueKillTest, ReopeningFindsEveryReturnedEventOnceAndNothingHalfWritten) {
    const KillCase& c = GetParam();
    TempFolder dir;
    const std::string folder = dir.File("analytics");

    const ChildRun run = RunChild([&](int pipe) { RunWriter(folder, c, pipe); });
    ASSERT_TRUE(WIFSIGNALED(run.status) && WTERMSIG(run.status) == SIGKILL)
        << "the writer was not killed at " << c.name << " (status " << run.status << ")";
    std::vector<std::uint64_t> returned;
    bool acceptReturned = false;
    for (std::uint64_t value : run.told) {
        if (value == kAcceptReturned)
            acceptReturned = true;
        else
            returned.push_back(value);
    }
    EXPECT_FALSE(acceptReturned);

    LogCapture log;
    FakeClock clock;
    EventQueue queue(folder, clock);
    if (c.tornWrite) {
        EXPECT_TRUE(log.HasError("dropped a half-written event"));
    } else {
        EXPECT_TRUE(log.errors().empty()) << log.errors()[0];
    }
    EXPECT_EQ(queue.acceptedSeq(), c.acceptedAfter);

    const std::vector<QueuedEvent> pending = queue.Pending(1000);
    std::vector<std::uint64_t> seqs;
    for (const QueuedEvent& e : pending) seqs.push_back(e.seq);
    ASSERT_FALSE(seqs.empty());
    EXPECT_EQ(seqs.front(), c.firstPending);
    if (c.lastPending) {
        EXPECT_EQ(seqs.back(), c.lastPending);
    }
    for (std::size_t i = 1; i < seqs.size(); ++i)
        ASSERT_EQ(seqs[i], seqs[i - 1] + 1) << "a gap or a repeat after " << seqs[i - 1];
    for (std::uint64_t r : returned) {
        if (r > queue.acceptedSeq()) {
            EXPECT_TRUE(std::binary_search(seqs.begin(), seqs.end(), r)) << "lost event " << r;
        }
    }

    // The queue goes on from there: a new seq, and a clean folder once all is accepted.
    const std::uint64_t next = queue.Append("attribution", "after the kill");
    EXPECT_EQ(next, seqs.back() + 1);
    queue.Accept(next);
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        left.push_back(entry.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, std::vector<std::string>{"accepted"});
}

INSTANTIATE_TEST_SUITE_P(KillPoints, EventQueueKillTest, ::testing::ValuesIn(kKillCases),
                         test::CaseName());

// Writers of events bigger than a page, killed at random moments: whatever the kernel had
// written of the last line, each reopening sees whole events only, every returned one among
// them, with seqs that go on without a gap.
[[noreturn]] void AppendForever(const std::string& folder, int pipe) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    Log::SetSink([](LogLevel, std::string_view) {});
    FakeClock clock;
    EventQueueOptions options;
    options.segmentBytes = 64 * 1024;
    EventQueue queue(folder, clock, options);
    const std::string blob(5000, 'q');
    for (;;) Tell(pipe, queue.Append("standard-events", "big", {{"blob", blob}}));
}

TEST(EventQueueKillSoakTest, KillsAtRandomMomentsNeverLoseAReturnedEventNorLeaveAHalfOne) {
    TempFolder dir;
    const std::string folder = dir.File("analytics");
    std::mt19937 random(20260314);
    std::uniform_int_distribution<long> delayMicros(0, 20000);
    std::uint64_t highest = 0;
    int cutWrites = 0;
    for (int round = 0; round < 25; ++round) {
        const long micros = delayMicros(random);
        const ChildRun run = RunChild([&](int pipe) { AppendForever(folder, pipe); }, micros);
        const std::uint64_t lastReturned = run.told.empty() ? highest : run.told.back();

        LogCapture log;
        FakeClock clock;
        EventQueue queue(folder, clock);
        if (log.HasError("half-written")) ++cutWrites;
        const std::vector<QueuedEvent> pending = queue.Pending(1'000'000);
        ASSERT_GE(queue.lastSeq(), lastReturned) << "round " << round;
        ASSERT_EQ(pending.size(), queue.lastSeq()) << "round " << round;
        for (std::size_t i = 0; i < pending.size(); ++i)
            ASSERT_EQ(pending[i].seq, i + 1) << "round " << round;
        highest = queue.lastSeq();
    }
    EXPECT_GT(highest, 0u);
    RecordProperty("killsThatCutAWrite", cutWrites);
}

}  // namespace
}  // namespace qw::sdk
