/*
 * Feeds work times, intervals and drawn flags into the frame statistics and checks the figures
 * read back from their JSON. The cases cover the averages, the fixed capacity with its oldest
 * frames replaced, and the empty state.
 */
#include "platform/host/frame_stats.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace qw {
namespace {

nlohmann::json Figures(const FrameStats& s) {
    return nlohmann::json::parse(s.Json());
}

TEST(FrameStats, MeanQuantilesAndMaximumOfTheFrames) {
    FrameStats s;
    // 1..20 ms of work, 16 ms apart; the first frame has no interval.
    for (int i = 1; i <= 20; ++i) s.Add(i, i == 1 ? 0 : 16);
    const auto f = Figures(s);
    EXPECT_EQ(f["frames"], 20);
    // The sum of 1 to 20 is 210, and 210 / 20 is 10.5.
    EXPECT_DOUBLE_EQ(f["workMeanMs"].get<double>(), 10.5);
    // Quantiles are values of real frames, not interpolated: the middle falls between 10 and 11
    // and reads 11.
    EXPECT_DOUBLE_EQ(f["workP50Ms"].get<double>(), 11);
    EXPECT_DOUBLE_EQ(f["workP95Ms"].get<double>(), 19);
    EXPECT_DOUBLE_EQ(f["workMaxMs"].get<double>(), 20);
    // Averaged over the 19 real intervals. Counting the first frame's 0 would give 304 / 20 =
    // 15.2.
    EXPECT_DOUBLE_EQ(f["intervalMeanMs"].get<double>(), 16);
}

TEST(FrameStats, KeepsTheLatestFramesOnly) {
    FrameStats s;
    for (std::size_t i = 0; i < FrameStats::kCapacity; ++i) s.Add(100, 100);
    // A second full round replaces each of the first frames; a single one left over would show as
    // a maximum of 100.
    for (std::size_t i = 0; i < FrameStats::kCapacity; ++i) s.Add(1, 2);
    const auto f = Figures(s);
    EXPECT_EQ(f["frames"], FrameStats::kCapacity);
    EXPECT_DOUBLE_EQ(f["workMaxMs"].get<double>(), 1);
    EXPECT_DOUBLE_EQ(f["intervalMeanMs"].get<double>(), 2);
}

TEST(FrameStats, CountsTheDrawnFramesOfThoseKept) {
    FrameStats s;
    s.Add(1, 16, false);
    // Leaving out the last argument counts the frame as drawn.
    s.Add(1, 16);
    s.Add(1, 16, false);
    EXPECT_EQ(Figures(s)["drawn"], 1);
    // The oldest frames give way slot for slot: a full ring of drawn frames, then undrawn ones.
    for (std::size_t i = 0; i < FrameStats::kCapacity; ++i) s.Add(1, 16, true);
    for (std::size_t i = 0; i < 10; ++i) s.Add(1, 16, false);
    EXPECT_EQ(Figures(s)["drawn"], FrameStats::kCapacity - 10);
    s.Clear();
    EXPECT_EQ(Figures(s)["drawn"], 0);
}

// With no frames the means and quantiles read 0, so there is no division by a zero count.
TEST(FrameStats, EmptyAndClearedReadZero) {
    FrameStats s;
    EXPECT_EQ(Figures(s)["workMeanMs"], 0.0);
    s.Add(5, 16);
    s.Clear();
    EXPECT_EQ(s.count(), 0u);
    EXPECT_EQ(Figures(s)["workP95Ms"], 0.0);
    EXPECT_EQ(Figures(s)["intervalMeanMs"], 0.0);
}

}  // namespace
}  // namespace qw
