/*
 * Runs tweens in a stepped world and compares the transforms with values worked out by hand. The
 * blend tests let several relative moves run on one object, each adding its own change, and go on
 * to loops, per-axis curves and chained paths. The punch tests step a swing through its whole
 * life, then check the offset formula by itself. The expected numbers take one frame of Frames as
 * 0.125 s.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/tween/paths.hpp"
#include "engine/tween/punch.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "tests/engine/tween/tween_test_util.hpp"

namespace qw {
namespace {

using test::ExpectNear;

class BlendTest : public test::WorldFixture {};

// At 0.25 s the 1 s move has done a quarter of 8 and the second x move half of 2, so x is 2 + 1 =
// 3. At 0.5 s x is 4 + 2 = 6. After the jump to 106 only the first move still runs, and its
// remaining 4 gives 110.
TEST_F(BlendTest, BlendableMovesOnOneObjectAddUp) {
    DOBlendableLocalMoveBy(tf(), {8, 0, 0}, 1).SetEase(Ease::Linear);
    DOBlendableLocalMoveBy(tf(), {0, 4, 0}, 0.5f).SetEase(Ease::Linear);
    DOBlendableLocalMoveBy(tf(), {2, 0, 0}, 0.5f).SetEase(Ease::Linear);
    Frames(2);
    ExpectNear(tf().localPosition(), {8 * 0.25f + 2 * 0.5f, 2, 0});
    Frames(2);
    ExpectNear(tf().localPosition(), {6, 4, 0});
    // Someone else moves the object: the moves still running add only their own change.
    tf().SetLocalPosition(tf().localPosition() + Vec3{100, 0, 0});
    Frames(4);
    ExpectNear(tf().localPosition(), {110, 4, 0});
}

// The parent's scale of 2 tells the two spaces apart: a world move of 4 is 2 in local units, while
// a local move of 1 shows as 2 in the world.
TEST_F(BlendTest, BlendableWorldMoveIsInWorldUnits) {
    GameObject* parent = world.CreateObject("parent");
    parent->transform().SetLocalScale({2, 2, 1});
    GameObject* child = parent->AddChild("child");
    DOBlendableMoveBy(child->transform(), {4, 0, 0}, 0.5f);
    DOBlendableLocalMoveBy(child->transform(), {0, 1, 0}, 0.5f);
    Frames(4);
    ExpectNear(child->transform().position(), {4, 2, 0});
    ExpectNear(child->transform().localPosition(), {2, 1, 0});
}

TEST_F(BlendTest, LoopsOfABlendableMove) {
    struct Case {
        LoopType type;
        float endX;
    } cases[] = {{LoopType::Restart, 1}, {LoopType::Yoyo, 0}, {LoopType::Incremental, 3}};
    for (const Case& c : cases) {
        GameObject* o = world.CreateObject("loop");
        // Two loops bring Yoyo back to 0. With three, Restart ends at 1 because each loop begins
        // again at the start, and Incremental at 3 because each loop adds to the last. Twelve
        // frames are 1.5 s, enough for three loops of 0.5 s.
        const int loops = c.type == LoopType::Yoyo ? 2 : 3;
        DOBlendableLocalMoveBy(o->transform(), {1, 0, 0}, 0.5f).SetLoops(loops, c.type);
        Frames(12);
        EXPECT_NEAR(o->transform().localPosition().x, c.endX, 1e-5f)
            << "loop type " << static_cast<int>(c.type);
    }
}

TEST_F(BlendTest, CurvesShapeEachAxis) {
    AxisCurves curves;
    // The curve shapes y only, so y rises by 4 and is back at 0 at the end; x has no curve and
    // stays linear.
    curves.y = AnimationCurve({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}});  // a hop
    DOBlendableLocalMoveBy(tf(), {10, 4, 0}, 1, curves).SetEase(Ease::Linear);
    Frames(2);
    ExpectNear(tf().localPosition(), {2.5f, 4 * 0.5f, 0});  // smoothstep(0.5) = 0.5
    Frames(2);
    ExpectNear(tf().localPosition(), {5, 4, 0});
    Frames(4);
    ExpectNear(tf().localPosition(), {10, 0, 0});
}

TEST_F(BlendTest, FlightToATargetByWayOfACircle) {
    // From (3, 2, 5): straight down to the bottom of the unit circle round the origin, 1.1
    // turns counter-clockwise, then straight to the target. Quarter, half, quarter of 1 s.
    const Vec3 start{3, 2, 5}, bottom{0, -1, 5}, target{-2, 4, 5};
    const float turns = 1.1f;
    // Paths give offsets from where they begin. The circle's centre lies 1 above the bottom point,
    // hence {0, 1, 0}, and the lines are differences between points.
    const OffsetPath circle = CirclePath({0, 1, 0}, turns);
    const Vec3 circleEnd = bottom + circle(1);
    // The inner chain gets the first 0.75 of the time and splits it at a third: 0.25 for the
    // descent and 0.5 for the circle, which leaves 0.25 for the last line.
    const OffsetPath path = ChainPaths(ChainPaths(LinePath(bottom - start), circle, 1.f / 3),
                                       LinePath(target - circleEnd), 0.75f);
    tf().SetPosition(start);
    DOBlendableMoveAlong(tf(), path, 1).SetEase(Ease::Linear);

    auto onCircle = [&](float turnsDone) {
        // The angle is measured from the bottom, counter-clockwise: no turn gives (0, -1), a
        // quarter turn (1, 0).
        const float a = turnsDone * 6.2831853f;
        return Vec3{std::sin(a), -std::cos(a), 5};
    };
    Frames(2);
    ExpectNear(tf().position(), bottom, 1e-4f);
    Frames(1);  // a quarter into the circling: right-hand side first
    ExpectNear(tf().position(), onCircle(turns / 4), 1e-4f);
    EXPECT_GT(tf().position().x, 0.9f);
    Frames(1);
    ExpectNear(tf().position(), onCircle(turns / 2), 1e-4f);
    Frames(2);
    ExpectNear(tf().position(), onCircle(turns), 1e-4f);
    Frames(2);
    ExpectNear(tf().position(), target, 1e-4f);
}

class PunchTest : public test::WorldFixture {};

TEST_F(PunchTest, PunchesSwingAroundTheStartAndEndOnItExactly) {
    using Read = std::function<Vec3(const Transform&)>;
    struct Case {
        const char* name;
        std::function<TweenRef(Transform&, Vec3, float)> punch;
        Read read;
        Vec3 start, punchBy;
        float elasticity;
    } cases[] = {
        {"rotation",
         [](Transform& t, Vec3 p, float e) { return DOPunchRotation(t, p, 1, 10, e); },
         [](const Transform& t) { return t.localEulerAngles(); },
         {0, 0, 30},
         {0, 0, 20},
         1},
        {"scale",
         [](Transform& t, Vec3 p, float e) { return DOPunchScale(t, p, 1, 10, e); },
         [](const Transform& t) { return t.localScale(); },
         {1, 1, 1},
         {0.5f, 0.5f, 0},
         1},
        {"position",
         [](Transform& t, Vec3 p, float e) { return DOPunchPosition(t, p, 1, 10, e); },
         [](const Transform& t) { return t.localPosition(); },
         {2, 3, 0},
         {1, 0, 0},
         1},
        {"rotation, no elasticity",
         [](Transform& t, Vec3 p, float e) { return DOPunchRotation(t, p, 1, 10, e); },
         [](const Transform& t) { return t.localEulerAngles(); },
         {0, 0, 30},
         {0, 0, 20},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* o = world.CreateObject(c.name);
        Transform& t = o->transform();
        t.SetLocalPosition({2, 3, 0});
        t.SetLocalEulerAngles({0, 0, 30});
        TweenRef r = c.punch(t, c.punchBy, c.elasticity);
        // Squared length of the punch. The dot product below divided by it gives the offset as a
        // fraction: 10 degrees of a punch of 20 is 200 / 400 = 0.5.
        const float len2 =
            c.punchBy.x * c.punchBy.x + c.punchBy.y * c.punchBy.y + c.punchBy.z * c.punchBy.z;
        float most = 0, least = 0;
        for (int i = 0; i < 256; ++i) {
            // 1/256 is exact in binary, so 256 steps add up to exactly the 1 s the punch lasts.
            world.Step(1.f / 256);
            const Vec3 off = c.read(t) - c.start;
            // Along the punch only; as a fraction of it.
            const float along =
                (off.x * c.punchBy.x + off.y * c.punchBy.y + off.z * c.punchBy.z) / len2;
            ExpectNear(off, c.punchBy * along, 1e-5f);
            most = std::max(most, along);
            least = std::min(least, along);
        }
        // Exact equality, because an error left here would shift the start of the next punch on
        // the same object.
        EXPECT_EQ(c.read(t), c.start);
        EXPECT_FALSE(r.IsActive());
        EXPECT_GT(most, 0.9f);
        EXPECT_LE(most, 1 + 1e-5f);
        if (c.elasticity > 0) {
            EXPECT_LT(least, -0.5f);
        } else {
            EXPECT_GE(least, -1e-6f) << "never swings back past the start";
        }
    }
}

TEST(PunchOffsetTest, SwingsShrinkAndAlternate) {
    // 10 swings a second for 0.5 s: five swings lasting 1, 2, 3, 4, 5 fifteenths.
    const PunchShape shape{{0, 0, 10}, 0.5f, 10, 0.5f};
    // Here t is progress from 0 to 1, so the swings end at 1/15, 3/15, 6/15, 10/15 and 1. Each end
    // loses another fifth of the punch, 10, 8, 6, 4, and the backward ones are also halved by the
    // elasticity, to -4 and -2.
    struct Case {
        float t, z;
    } cases[] = {{0, 0},
                 {1.f / 15, 10},
                 {3.f / 15, -0.8f * 10 * 0.5f},
                 {6.f / 15, 6},
                 {10.f / 15, -0.4f * 10 * 0.5f},
                 {1, 0}};
    for (const Case& c : cases) EXPECT_NEAR(PunchOffset(shape, c.t).z, c.z, 1e-4f) << c.t;
    // Between swing ends the value eases out towards the next end.
    const float mid = PunchOffset(shape, 2.f / 15).z;  // half way from 10 to -4
    // By half time the ease-out has covered 1 - 0.5 * 0.5 = 0.75 of the way: 10 - 14 * 0.75 =
    // -0.5.
    EXPECT_NEAR(mid, 10 + (-4 - 10) * 0.75f, 1e-4f);
}

}  // namespace
}  // namespace qw
