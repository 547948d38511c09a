/*
 * Checks how ReadRecords turns folders and files of JSON lines into players with ordered events,
 * and how ParseRecordLine judges a single line. Good lines come from RecordWriter, while damaged
 * or unusual ones are written by hand. Problems are collected beside the players, so bad input
 * does not stop the rest from being read.
 */
#include "tools/playstats/record.hpp"

#include <gtest/gtest.h>

#include "tests/tools/playstats/record_writer.hpp"

namespace qw::playstats {
namespace {

using test::RecordWriter;

TEST(Record, EachFolderIsOnePlayerWhoseEventsComeInSeqOrder) {
    qw::test::TempFolder dir;
    RecordWriter a;
    a.At(1).Start(1, 1).At(5.25).Find(1, 1, "desk lamp");
    a.WriteTo(dir, "players/anna");
    RecordWriter b;
    b.Start(1, 2);
    b.WriteTo(dir, "players/ben");
    // A second file of Anna's: an older segment and a later one are read together, in seq order.
    dir.Write("players/anna/events-000000000100.jsonl",
              "{\"seq\":100,\"time\":\"2026-01-01 13:00:00.000\",\"service\":\"attribution\","
              "\"event\":\"x\",\"params\":{\"time\":3}}\n");

    const ReadResult read = ReadRecords({dir.File("players")});
    // The message after << is evaluated only when the check fails, so problems[0] is not touched
    // while the list is empty.
    EXPECT_TRUE(read.problems.empty()) << read.problems[0];
    ASSERT_EQ(read.players.size(), 2u);
    const PlayerRecord& anna = read.players[0];
    EXPECT_EQ(anna.name, dir.File("players/anna"));
    ASSERT_EQ(anna.events.size(), 3u);
    EXPECT_EQ(anna.events[1].event, "find_correct");
    EXPECT_EQ(anna.events[1].Param("pointName"), "desk lamp");
    // 5.25 - 1 = 4.25, so the milliseconds of the written time survive the reading.
    EXPECT_DOUBLE_EQ(anna.events[1].seconds - anna.events[0].seconds, 4.25);
    EXPECT_EQ(anna.events[2].seq, 100u);
    EXPECT_EQ(anna.events[2].Param("time"), "3") << "numbers as their text";
    EXPECT_EQ(read.players[1].events.size(), 1u);
}

TEST(Record, DamagedLinesAreNamedACutTailIsNoEventAndRepeatsCountOnce) {
    qw::test::TempFolder dir;
    RecordWriter w;
    w.Start(1, 1).Find(1, 1, "cat");
    // Everything after the first newline is the second event with its own newline, ready to be
    // appended as an exact repeat.
    const std::string line2 = w.text().substr(w.text().find('\n') + 1);
    // The file's lines are: 1 start, 2 find, 3 the find again, 4 no JSON, 5 an object without time
    // and event, 6 an object cut off with no newline.
    const std::string file = dir.Write(
        "p/events-000000000001.jsonl",
        w.text() + line2 + "not json\n{\"seq\":9,\"service\":\"x\"}\n{\"seq\":10,\"time\":\"20");
    const ReadResult read = ReadRecords({file, dir.File("missing")});
    ASSERT_EQ(read.players.size(), 1u);
    EXPECT_EQ(read.players[0].events.size(), 2u);
    EXPECT_EQ(read.problems,
              (std::vector<std::string>{dir.File("missing") + ": no such file or folder",
                                        file + ":4: not a JSON object",
                                        file + ":5: an event needs seq, time, service and event"}));
}

TEST(Record, ALineNeedsATimeOfTheQueuesForm) {
    RecordEvent e;
    std::string error;
    EXPECT_FALSE(ParseRecordLine(
        R"({"seq":1,"time":"yesterday","service":"s","event":"e","params":{}})", e, error));
    EXPECT_NE(error.find("yesterday"), std::string::npos);
    EXPECT_TRUE(ParseRecordLine(
        R"({"seq":1,"time":"2026-03-14 09:26:53.250","service":"s","event":"e"})", e, error));
    // The params may be left out altogether; that is an event without any, not an error.
    EXPECT_TRUE(e.params.empty());
}

}  // namespace
}  // namespace qw::playstats
