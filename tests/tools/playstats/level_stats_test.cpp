/*
 * Builds small play records with RecordWriter, reads them back through ReadRecords and checks the
 * figures Summarize makes of them. The fixture's two players are written as files and summarised
 * against a book before each of its tests, which then only read the shared stats. One test passes
 * no book, so the points come from the finds themselves.
 */
#include "tools/playstats/level_stats.hpp"

#include <gtest/gtest.h>

#include "tests/tools/playstats/record_writer.hpp"

namespace qw::playstats {
namespace {

using test::RecordWriter;

// The writers go through real files and the real reader, so an error in reading shows up here too.
// Folders are numbered in the order given, and the win times below count on player0 coming first.
std::vector<PlayerRecord> Players(const std::vector<RecordWriter>& writers) {
    qw::test::TempFolder dir;
    for (std::size_t i = 0; i < writers.size(); ++i)
        writers[i].WriteTo(dir, "player" + std::to_string(i));
    return ReadRecords({dir.path()}).players;
}

const PointStats& Point(const LevelStats& level, const std::string& name) {
    for (const PointStats& p : level.points)
        if (p.enName == name) return p;
    // A missing name throws instead of returning a reference to nothing, and the throw fails the
    // test that asked.
    throw std::runtime_error("no point " + name);
}

// Two players on a book of two levels: (1,1) with lamp, cat, clock; (1,2) with key, hat.
class LevelStatsTest : public ::testing::Test {
  protected:
    BookPoints book{{{1, 1}, {"lamp", "cat", "clock"}}, {{1, 2}, {"key", "hat"}}};
    BookStats stats;

    void SetUp() override {
        // At holds until the next At, so the times are seconds on one clock per player, not since
        // the last event.
        RecordWriter anna;
        anna.At(0).Start(1, 1).At(10).Find(1, 1, "cat").At(20).Hint(1, 1).At(25).Find(1, 1, "lamp");
        anna.At(40).Find(1, 1, "clock").At(42).Complete(1, 1);
        // Out of time, buys more, and wins after all.
        anna.At(100).Start(1, 2).At(150).Find(1, 2, "hat").At(221).Fail(1, 2);
        anna.At(230).Find(1, 2, "key").At(231).Complete(1, 2);
        RecordWriter ben;
        ben.At(0).Start(1, 1).At(30).Find(1, 1, "lamp").At(121).Fail(1, 1);
        ben.At(200).Start(1, 1).At(205).Find(1, 1, "lamp").At(210).Find(1, 1, "clock");
        ben.At(230).Find(1, 1, "cat").At(232).Complete(1, 1);
        // Leaves the next level without an outcome: a lost attempt.
        ben.At(300).Start(1, 2).At(310).Find(1, 2, "key");
        // A find with no attempt at its level is left out.
        ben.Find(3, 4, "ghost");
        stats = Summarize(Players({anna, ben}), book);
    }
};

TEST_F(LevelStatsTest, StartsWinsLostAndTimeoutsPerLevelInBookOrder) {
    EXPECT_EQ(stats.players, 2);
    // Three starts of level 1-1 (Anna one, Ben two) and two of 1-2 make five. The ghost find opens
    // no attempt and adds no level; it is only counted in strayEvents.
    EXPECT_EQ(stats.attempts, 5);
    ASSERT_EQ(stats.levels.size(), 2u);
    const LevelStats& first = stats.levels[0];
    EXPECT_EQ(first.chapter, 1);
    EXPECT_EQ(first.level, 1);
    EXPECT_EQ(first.starts, 3);
    EXPECT_EQ(first.wins, 2);
    EXPECT_EQ(first.lost, 1);
    EXPECT_EQ(first.fails, 1);
    EXPECT_EQ(first.hints, 1);
    EXPECT_DOUBLE_EQ(first.HintsPerStart(), 1.0 / 3);
    EXPECT_DOUBLE_EQ(*first.WinRate(), 2.0 / 3);
    const LevelStats& second = stats.levels[1];
    EXPECT_EQ(second.starts, 2);
    EXPECT_EQ(second.wins, 1) << "a timeout bought off and won is a win";
    EXPECT_EQ(second.lost, 1) << "a start without an outcome is a lost attempt";
    // This is Anna's timeout at 221, which stays counted although she wins at 231. Fails and lost
    // are thus separate figures: Ben's unfinished attempt is lost without a fail.
    EXPECT_EQ(second.fails, 1);
    EXPECT_EQ(stats.strayEvents, 1);
}

TEST_F(LevelStatsTest, WinTimesRunFromTheStartToTheCompletion) {
    const LevelStats& first = stats.levels[0];
    // The times stay in record order, unsorted: Anna 42 - 0, then Ben 232 - 200. Ben's failed
    // first attempt adds no time.
    EXPECT_EQ(first.winSeconds, (std::vector<double>{42, 32}));
    EXPECT_DOUBLE_EQ(*first.WinSecondsQuantile(0.5), 37);
    // Quantiles interpolate between the sorted times 32 and 42: 32 + 0.25 * 10 = 34.5.
    EXPECT_DOUBLE_EQ(*first.WinSecondsQuantile(0.25), 34.5);
    // Anna's clock runs on through the timeout: 231 - 100 = 131.
    EXPECT_DOUBLE_EQ(*stats.levels[1].WinSecondsQuantile(0.5), 131);
    // With no wins or starts there is no value at all, rather than a zero.
    EXPECT_FALSE(LevelStats{}.WinSecondsQuantile(0.5));
    EXPECT_FALSE(LevelStats{}.WinRate());
}

TEST_F(LevelStatsTest, DifferencesFoundLastAndMissedInContentOrder) {
    const LevelStats& first = stats.levels[0];
    ASSERT_EQ(first.points.size(), 3u);
    EXPECT_EQ(first.points[0].enName, "lamp");
    EXPECT_EQ(Point(first, "lamp").found, 3);
    EXPECT_EQ(Point(first, "lamp").missed, 0);
    // Ben's first attempt found only the lamp before it failed, so cat and clock are each missed
    // once.
    EXPECT_EQ(Point(first, "cat").missed, 1);
    EXPECT_EQ(Point(first, "clock").missed, 1);
    EXPECT_EQ(Point(first, "clock").foundLast, 1);
    EXPECT_EQ(Point(first, "cat").foundLast, 1);
    const LevelStats& second = stats.levels[1];
    EXPECT_EQ(Point(second, "hat").missed, 1);
    EXPECT_EQ(Point(second, "key").missed, 0);
    // Only won attempts have a last find. Ben's lost attempt also ended on the key, and counting
    // it would give 2.
    EXPECT_EQ(Point(second, "key").foundLast, 1);
}

TEST(LevelStatsWithoutBook, ThePointsAreThoseFoundInTheOrderFirstSeen) {
    RecordWriter w;
    w.Start(2, 3).Find(2, 3, "b").Find(2, 3, "a").Find(2, 3, "b").Fail(2, 3);
    const BookStats stats = Summarize(Players({w}));
    ASSERT_EQ(stats.levels.size(), 1u);
    ASSERT_EQ(stats.levels[0].points.size(), 2u);
    EXPECT_EQ(stats.levels[0].points[0].enName, "b");
    EXPECT_EQ(stats.levels[0].points[0].found, 1) << "found once in the attempt";
    EXPECT_EQ(stats.levels[0].lost, 1);
}

}  // namespace
}  // namespace qw::playstats
