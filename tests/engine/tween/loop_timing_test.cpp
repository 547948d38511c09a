/*
 * Checks the timing arithmetic behind a tween with plain numbers and no running world. LocateLoop
 * turns a time into a loop index, a position in that loop and a finished flag, and ProgressAt
 * turns such a point into eased progress. The second half is tested on points written by hand, so
 * a failure tells which half broke.
 */
#include "engine/tween/loop_timing.hpp"

#include <gtest/gtest.h>

#include "engine/tween/curve.hpp"

namespace qw {
namespace {

// An inner boundary belongs to the loop that begins there: 2 s into 2 s loops is loop 1 at 0. The
// final boundary stays in the last loop: 6 s of three loops is loop 2 at 1, finished.
TEST(LoopTimingTest, LocatesTimeInLoops) {
    struct Case {
        double time;
        float duration;
        int loops;
        LoopPoint want;
    } cases[] = {
        {0, 2, 1, {0, 0, false}},          {0.5, 2, 1, {0, 0.25f, false}},
        {2, 2, 1, {0, 1, true}},           {3, 2, 1, {0, 1, true}},  // past the end
        {2, 2, 3, {1, 0, false}},          {5, 2, 3, {2, 0.5f, false}},
        {6, 2, 3, {2, 1, true}},           {41, 2, kEndless, {20, 0.5f, false}},
        {0, 0, 1, {0, 1, true}},           {0, 0, 4, {3, 1, true}},  // zero duration
        {0.25, 0, kEndless, {0, 1, true}},
    };
    for (const Case& c : cases) {
        const LoopPoint p = LocateLoop(c.time, c.duration, c.loops);
        EXPECT_EQ(p.loop, c.want.loop) << "time " << c.time << " loops " << c.loops;
        EXPECT_FLOAT_EQ(p.t, c.want.t) << "time " << c.time << " loops " << c.loops;
        EXPECT_EQ(p.finished, c.want.finished) << "time " << c.time << " loops " << c.loops;
    }
}

// Out-quad is 1 - (1 - t)^2, so 0.25 gives 0.4375.
TEST(LoopTimingTest, ProgressMirrorsYoyoAndCountsIncrementalCycles) {
    struct Case {
        LoopType type;
        LoopPoint at;
        int cycles;
        float t;
        float eased;
    } cases[] = {
        {LoopType::Restart, {1, 0.25f, false}, 0, 0.25f, 0.4375f},
        {LoopType::Yoyo, {0, 0.25f, false}, 0, 0.25f, 0.4375f},
        // The way back is the way out played backwards: at 25 % of it, eased(0.75).
        {LoopType::Yoyo, {1, 0.25f, false}, 0, 0.75f, 0.9375f},
        {LoopType::Yoyo, {1, 1, true}, 0, 0, 0},
        {LoopType::Incremental, {2, 0.5f, false}, 2, 0.5f, 0.75f},
    };
    for (const Case& c : cases) {
        const Progress p = ProgressAt(c.at, c.type, Ease::OutQuad);
        EXPECT_EQ(p.loop, c.at.loop);
        EXPECT_EQ(p.cycles, c.cycles);
        EXPECT_FLOAT_EQ(p.t, c.t);
        EXPECT_FLOAT_EQ(p.eased, c.eased);
    }
}

TEST(LoopTimingTest, ACurveReplacesTheEase) {
    // The curve peaks at half time, where out-quad would give 0.75.
    const AnimationCurve curve({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}});
    const Progress p = ProgressAt({0, 0.5f, false}, LoopType::Restart, Ease::Custom, &curve);
    EXPECT_FLOAT_EQ(p.eased, 1);
}

}  // namespace
}  // namespace qw
