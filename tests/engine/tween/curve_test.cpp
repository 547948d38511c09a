#include "engine/tween/curve.hpp"

#include <gtest/gtest.h>

namespace qw {
namespace {

TEST(AnimationCurveTest, LinearHelperIsAStraightLineAndClampsOutside) {
    const AnimationCurve c = AnimationCurve::Linear(1, 10, 3, 20);
    struct Case {
        float t, v;
    } cases[] = {{0, 10}, {1, 10}, {1.5f, 12.5f}, {2, 15}, {2.5f, 17.5f}, {3, 20}, {9, 20}};
    for (const Case& k : cases) EXPECT_NEAR(c.Evaluate(k.t), k.v, 1e-5f) << "t=" << k.t;
}

TEST(AnimationCurveTest, EaseInOutHasFlatEnds) {
    const AnimationCurve c = AnimationCurve::EaseInOut(0, 0, 1, 1);
    // Flat tangents give smoothstep: 3u^2 - 2u^3.
    for (float u : {0.1f, 0.25f, 0.5f, 0.75f, 0.9f})
        EXPECT_NEAR(c.Evaluate(u), 3 * u * u - 2 * u * u * u, 1e-6f) << "u=" << u;
}

TEST(AnimationCurveTest, HermiteUsesOutTangentOfTheLeftKeyAndInTangentOfTheRight) {
    // Keys 2 s apart: tangents are scaled by the segment length.
    AnimationCurve c({{2, 1, 0, 0}, {0, 0, 0, 1.5f}});  // given out of order
    ASSERT_EQ(c.keys().size(), 2u);
    EXPECT_EQ(c.keys()[0].time, 0);
    // u = 0.5: h00 = 0.5, h10 = 0.125, h01 = 0.5, h11 = -0.125.
    EXPECT_NEAR(c.Evaluate(1), 0.5f * 0 + 0.125f * 2 * 1.5f + 0.5f * 1, 1e-6f);
    c.AddKey({1, 5, 0, 0});
    EXPECT_FLOAT_EQ(c.Evaluate(1), 5);  // exact on a key
    EXPECT_GT(c.Evaluate(1.5f), 1);     // between 5 and 1, smooth
    EXPECT_LT(c.Evaluate(1.5f), 5);
}

TEST(AnimationCurveTest, EmptyAndSingleKeyCurves) {
    EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0);
    const AnimationCurve one({{0.3f, 7, 1, 1}});
    EXPECT_EQ(one.Evaluate(-1), 7);
    EXPECT_EQ(one.Evaluate(5), 7);
}

}  // namespace
}  // namespace qw
