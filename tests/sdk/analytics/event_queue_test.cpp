/*
 * Opens real queues in a temporary folder and checks both what a queue answers and the text it
 * leaves on disk. Several tests let a queue go out of scope, sometimes alter its files by hand,
 * and then open another on the same folder, so what the new one knows can come only from the disk.
 * The fixture gives them the folder, a clock they move themselves and a capture of logged errors.
 * File names, line format and the accepted mark are compared as text, so a change of the stored
 * format has to be made here too.
 */
#include "sdk/analytics/event_queue.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"
#include "sdk/analytics/analytics_error.hpp"
#include "tests/support/temp_folder.hpp"

namespace qw::sdk {
namespace {

using test::ReadText;
using test::TempFolder;

std::vector<std::uint64_t> SeqsOf(const std::vector<QueuedEvent>& events) {
    std::vector<std::uint64_t> seqs;
    for (const QueuedEvent& e : events) seqs.push_back(e.seq);
    return seqs;
}

// Both ends are included, so Range(4, 4) holds just 4; a first above last gives an empty list.
std::vector<std::uint64_t> Range(std::uint64_t first, std::uint64_t last) {
    std::vector<std::uint64_t> seqs;
    for (std::uint64_t s = first; s <= last; ++s) seqs.push_back(s);
    return seqs;
}

class EventQueueTest : public ::testing::Test {
  protected:
    TempFolder dir;
    // The members are built in this order: folder needs dir, and log is already capturing when a
    // test body opens its first queue, so errors from opening are seen.
    std::string folder = dir.File("analytics");
    FakeClock clock{LocalDateTime::ToTicks(2026, 3, 14, 9, 26, 53, 250)};
    LogCapture log;

    // The number in a segment's name is padded with zeros to twelve digits, so sorting as text
    // also sorts by number; the directory is listed in no set order. The accepted mark lacks the
    // prefix and is left out.
    std::vector<std::string> SegmentNames() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            const std::string name = entry.path().filename().string();
            if (name.rfind("events-", 0) == 0) names.push_back(name);
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    void AppendNumbered(EventQueue& queue, int count) {
        for (int i = 0; i < count; ++i)
            queue.Append("attribution", "event " + std::to_string(i), {{"i", std::int64_t{i}}});
    }
};

TEST_F(EventQueueTest, AnEventIsOneLineWithSeqTimeServiceNameAndParametersInOrder) {
    {
        EventQueue queue(folder, clock);
        // The text "false" has to stay quoted while the bool true is not, and the parameter called
        // time has to stay inside params, apart from the event's own time.
        EXPECT_EQ(queue.Append("standard-events", "level_end",
                               {{"level_name", std::string("1203")},
                                {"success", std::string("false")},
                                {"time", std::int64_t{7}},
                                {"ratio", 0.5},
                                {"first", true}}),
                  1u);
        clock.AdvanceSeconds(1.5);
        EXPECT_EQ(queue.Append("attribution", "adsdk_init_start"), 2u);
    }
    EXPECT_EQ(ReadText(folder + "/events-000000000001.jsonl"),
              "{\"seq\":1,\"time\":\"2026-03-14 09:26:53.250\",\"service\":\"standard-events\","
              "\"event\":\"level_end\",\"params\":{\"level_name\":\"1203\",\"success\":\"false\","
              "\"time\":7,\"ratio\":0.5,\"first\":true}}\n"
              "{\"seq\":2,\"time\":\"2026-03-14 09:26:54.750\",\"service\":\"attribution\","
              "\"event\":\"adsdk_init_start\",\"params\":{}}\n");
    EXPECT_TRUE(log.errors().empty());
}

TEST_F(EventQueueTest, TextThatIsNotUtf8IsStoredWithReplacementCharacters) {
    EventQueue queue(folder, clock);
    // In UTF-8 the byte E9 opens a three-byte sequence, and nothing follows it here. It is stored
    // as U+FFFD, the bytes EF BF BD, instead of making the append fail.
    queue.Append("attribution", "find_correct_1_2_caf\xe9");
    const std::vector<QueuedEvent> pending = queue.Pending(10);
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_TRUE(nlohmann::json::accept(pending[0].line));
    EXPECT_NE(pending[0].line.find("caf\xEF\xBF\xBD"), std::string::npos);
}

TEST_F(EventQueueTest, SeqsGoOnAcrossRunsAndAfterEverythingWasAcceptedAndRemoved) {
    {
        EventQueue queue(folder, clock);
        AppendNumbered(queue, 3);
    }
    {
        EventQueue queue(folder, clock);
        EXPECT_EQ(queue.lastSeq(), 3u);
        EXPECT_EQ(SeqsOf(queue.Pending(10)), Range(1, 3));
        queue.Accept(3);
        EXPECT_TRUE(SegmentNames().empty());
    }
    EventQueue queue(folder, clock);
    // No segment is left to read the last seq from, so 4 has to come from the accepted mark of 3.
    // Starting at 1 again would put new events below that mark, where they count as accepted.
    EXPECT_EQ(queue.Append("attribution", "next"), 4u);
    EXPECT_EQ(SeqsOf(queue.Pending(10)), Range(4, 4));
}

TEST_F(EventQueueTest, PendingGivesTheOldestFirstAndAcceptRemovesOnlyWhollyAcceptedSegments) {
    EventQueueOptions options;
    options.segmentBytes = 400;  // a few events a segment
    EventQueue queue(folder, clock, options);
    // A line takes about 102 to 105 bytes here, so a segment holds three or four events and 30
    // events need more than four segments.
    AppendNumbered(queue, 30);
    const std::size_t segments = SegmentNames().size();
    ASSERT_GT(segments, 4u);

    EXPECT_EQ(SeqsOf(queue.Pending(7)), Range(1, 7));
    queue.Accept(7);
    EXPECT_EQ(SeqsOf(queue.Pending(100)), Range(8, 30));
    EXPECT_LT(SegmentNames().size(), segments);
    // The segment holding 8 stays, whatever else it holds.
    EXPECT_LE(SegmentNames().front(), "events-000000000008.jsonl");

    queue.Accept(5);  // an older mark changes nothing
    EXPECT_EQ(queue.acceptedSeq(), 7u);
    queue.Accept(1000);  // a mark past the end accepts what there is
    EXPECT_EQ(queue.acceptedSeq(), 30u);
    EXPECT_TRUE(queue.Pending(100).empty());
    EXPECT_TRUE(SegmentNames().empty());
    // The mark is held to the last seq: a stored 1000 would make events 31 to 1000 count as
    // accepted before they exist.
    EXPECT_EQ(ReadText(folder + "/accepted"), "30\n");

    EXPECT_EQ(queue.Append("attribution", "after"), 31u);
    EXPECT_EQ(SegmentNames(), std::vector<std::string>{"events-000000000031.jsonl"});
}

TEST_F(EventQueueTest, AHalfWrittenTailIsCutOffWhenOpenedAndNeverRead) {
    {
        EventQueue queue(folder, clock);
        AppendNumbered(queue, 2);
    }
    const std::string segment = folder + "/events-000000000001.jsonl";
    const std::string whole = ReadText(segment);
    test::WriteText(segment, whole + "{\"seq\":3,\"time\":\"2026-03-14 09:2");
    {
        EventQueue reader(folder, clock);
        EXPECT_EQ(SeqsOf(reader.Pending(10)), Range(1, 2));
        EXPECT_EQ(ReadText(segment), whole);
        EXPECT_TRUE(log.HasError("dropped a half-written event at the end of '" + segment));
        // Seq 3 is free again because the event that was cut off was never whole. Had the fragment
        // stayed, this line would have been joined to it.
        EXPECT_EQ(reader.Append("attribution", "next"), 3u);
        EXPECT_EQ(SeqsOf(reader.Pending(10)), Range(1, 3));
    }
}

TEST_F(EventQueueTest, ADamagedLineIsSkippedAndReportedOnceAndTheEventsAroundItGoOn) {
    {
        EventQueue queue(folder, clock);
        AppendNumbered(queue, 1);
    }
    const std::string segment = folder + "/events-000000000001.jsonl";
    // The length is given because a plain C string would end at the first zero byte. The newline
    // makes this a finished line, so it is damage between two events and not a tail to cut off.
    test::WriteText(segment, ReadText(segment) + std::string("\0\0\0\0\n", 5));
    EventQueue queue(folder, clock);
    AppendNumbered(queue, 1);
    EXPECT_EQ(SeqsOf(queue.Pending(10)), std::vector<std::uint64_t>({1, 2}));
    EXPECT_EQ(SeqsOf(queue.Pending(10)), std::vector<std::uint64_t>({1, 2}));
    ASSERT_EQ(log.errors().size(), 1u);
    EXPECT_NE(log.errors()[0].find(segment + ":2"), std::string::npos) << log.errors()[0];
}

TEST_F(EventQueueTest, ADamagedAcceptedMarkIsKeptAsideAndEveryEventCountsAsNotAccepted) {
    {
        EventQueue queue(folder, clock);
        AppendNumbered(queue, 4);
    }
    // Taking just the leading 3 would hide events 1 to 3, so a mark that is not wholly a number
    // counts as none.
    test::WriteText(folder + "/accepted", "3x\n");
    EventQueue queue(folder, clock);
    EXPECT_EQ(SeqsOf(queue.Pending(10)), Range(1, 4));
    EXPECT_TRUE(log.HasError("accepted mark"));
    EXPECT_EQ(ReadText(folder + "/accepted.damaged"), "3x\n");
}

TEST_F(EventQueueTest, AFolderThatCannotBeMadeFailsEachAppendWithTheReasonUntilItCan) {
    test::WriteText(dir.File("blocker"), "a file where the folder should be");
    const std::string blocked = dir.File("blocker/analytics");
    EventQueue queue(blocked, clock);
    EXPECT_TRUE(log.HasError(blocked));
    EXPECT_FALSE(queue.isOpen());
    try {
        queue.Append("attribution", "lost");
        FAIL() << "the append did not fail";
    } catch (const AnalyticsError& e) {
        EXPECT_NE(std::string(e.what()).find(blocked), std::string::npos) << e.what();
    }
    EXPECT_TRUE(queue.Pending(10).empty());

    std::filesystem::remove(dir.File("blocker"));
    // The same queue object recovers without being made anew, and seq 1 shows that the failed
    // append used up no number.
    EXPECT_EQ(queue.Append("attribution", "kept"), 1u);
    EXPECT_EQ(queue.Pending(10).size(), 1u);
}

// A write the file system refuses (here: past the process's file size limit) leaves no part of
// the event behind and says which file it was.
TEST_F(EventQueueTest, AFailedWriteThrowsNamingTheFileAndLeavesNoPartOfTheEvent) {
    const std::string big(4000, 'x');
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The size limit holds for a whole process, so it is set in a child. Failures travel back
        // as exit codes, 2 when the append did not throw and 3 when the message lacks the file
        // name. Leaving by _exit skips the destructors, which would remove the folder the parent
        // still has to read.
        Log::SetSink([](LogLevel, std::string_view) {});
        ::signal(SIGXFSZ, SIG_IGN);
        EventQueue queue(folder, clock);
        queue.Append("attribution", "small");
        // The small event takes about a hundred bytes and the big one over 4000, so the big write
        // crosses 2000 and may be partly done before it is refused. With SIGXFSZ ignored, the
        // write returns an error instead of ending the child.
        const rlimit limit{2000, 2000};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        try {
            queue.Append("attribution", "big", {{"blob", big}});
            ::_exit(2);
        } catch (const AnalyticsError& e) {
            if (std::string(e.what()).find("events-000000000001.jsonl") == std::string::npos)
                ::_exit(3);
        }
        queue.Append("attribution", "after");
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);

    EventQueue queue(folder, clock);
    const std::vector<QueuedEvent> pending = queue.Pending(10);
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_NE(pending[0].line.find("\"small\""), std::string::npos);
    EXPECT_NE(pending[1].line.find("\"after\""), std::string::npos);
    // Opening a queue logs an error for a tail it cuts off, so an empty log means the child had
    // already removed the part itself.
    EXPECT_TRUE(log.errors().empty()) << log.errors()[0];
}

TEST_F(EventQueueTest, TheAppendListenerHearsEveryAppend) {
    EventQueue queue(folder, clock);
    int heard = 0;
    // The count is read straight after the appends without waiting, so the listener has to run
    // before Append returns.
    queue.SetAppendListener([&] { ++heard; });
    AppendNumbered(queue, 3);
    EXPECT_EQ(heard, 3);
}

TEST_F(EventQueueTest, TheQueueFolderIsPrivateToTheUser) {
    EventQueue queue(folder, clock);
    queue.Append("attribution", "x");
    struct stat st {};
    ASSERT_EQ(::stat(folder.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    ASSERT_EQ(::stat((folder + "/events-000000000001.jsonl").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0077, 0u);
}

}  // namespace
}  // namespace qw::sdk
