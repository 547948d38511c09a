/*
 * Drives single tweens through a test world and checks values, callback counts and handle state
 * after chosen frames. A tween is created through a handle whose setters chain. It takes its start
 * value when its delay is over, then applies eased values frame by frame until it ends or is
 * killed, and from then on the handle is inactive. Frames are 0.125 s, so 8 make a second, though
 * some tests step the world by larger amounts to cross an end or a loop boundary. Counters
 * captured by reference show how often callbacks ran.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tweens.hpp"
#include "tests/engine/tween/tween_test_util.hpp"

namespace qw {
namespace {

using test::ExpectNear;
using test::kDt;

class TweenTest : public test::WorldFixture {};

TEST_F(TweenTest, MoveFollowsItsEaseFrameByFrame) {
    struct Case {
        const char* name;
        bool setEase;
        Ease ease;
    } cases[] = {{"default (out-quad)", false, Ease::OutQuad},
                 {"linear", true, Ease::Linear},
                 {"out-cubic", true, Ease::OutCubic},
                 {"out-back", true, Ease::OutBack}};
    const Vec3 from{1, 2, 3}, to{5, -2, 3};
    for (const Case& c : cases) {
        // A new object for each ease starts from the same place, untouched by the tween before it.
        GameObject* o = world.CreateObject(c.name);
        o->transform().SetPosition(from);
        TweenRef r = DOMove(o->transform(), to, 1.f);
        // The first case leaves the ease unset, so it tests the default and not a call to SetEase.
        if (c.setEase) r.SetEase(c.ease);
        EXPECT_EQ(o->transform().position(), from) << "nothing moves before the first frame";
        for (int k = 1; k < 8; ++k) {
            world.Step(kDt);
            const float e = EaseValue(c.ease, static_cast<float>(k) / 8);
            ExpectNear(o->transform().position(), from + (to - from) * e);
        }
        world.Step(kDt);
        // Frames before the end are compared with a tolerance, but the last one must hit the
        // target exactly.
        EXPECT_EQ(o->transform().position(), to) << c.name;
        EXPECT_FALSE(r.IsActive()) << c.name;
    }
}

TEST_F(TweenTest, TransformTweensReachTheirTargetsInTheirSpace) {
    struct Case {
        const char* name;
        // The tween functions differ in their parameters, so each case wraps its own call, along
        // with a reader for the space it works in.
        std::function<TweenRef(Transform&)> start;
        std::function<Vec3(const Transform&)> read;
        Vec3 end;
    } cases[] = {
        {"DOMove",
         [](Transform& t) {
             return DOMove(t, {14, 6, 0}, 1);
         },
         [](const Transform& t) { return t.position(); },
         {14, 6, 0}},
        {"DOMoveX",
         [](Transform& t) { return DOMoveX(t, 14, 1); },
         [](const Transform& t) { return t.position(); },
         {14, 2, 0}},
        {"DOMoveY",
         [](Transform& t) { return DOMoveY(t, 6, 1); },
         [](const Transform& t) { return t.position(); },
         {12, 6, 0}},
        {"DOLocalMove",
         [](Transform& t) {
             return DOLocalMove(t, {3, 4, 5}, 1);
         },
         [](const Transform& t) { return t.localPosition(); },
         {3, 4, 5}},
        {"DOLocalMoveX",
         [](Transform& t) { return DOLocalMoveX(t, 3, 1); },
         [](const Transform& t) { return t.localPosition(); },
         {3, 1, 0}},
        {"DOLocalMoveY",
         [](Transform& t) { return DOLocalMoveY(t, 4, 1); },
         [](const Transform& t) { return t.localPosition(); },
         {1, 4, 0}},
        {"DOScale vector",
         [](Transform& t) {
             return DOScale(t, Vec3{2, 3, 1}, 1);
         },
         [](const Transform& t) { return t.localScale(); },
         {2, 3, 1}},
        {"DOScale uniform",
         [](Transform& t) { return DOScale(t, 0.5f, 1); },
         [](const Transform& t) { return t.localScale(); },
         {0.5f, 0.5f, 0.5f}},
        {"DORotate",
         [](Transform& t) { return DORotate(t, 90, 1); },
         [](const Transform& t) {
             // The parent is not rotated, so world and local rotation must agree, and one vector
             // checks both.
             return Vec3{t.rotation(), t.localRotation(), 0};
         },
         {90, 90, 0}},
        {"DOLocalRotate",
         [](Transform& t) { return DOLocalRotate(t, 90, 1); },
         [](const Transform& t) {
             return Vec3{t.localRotation(), 0, 0};
         },
         {90, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A scaled, moved parent tells world and local space apart.
        GameObject* parent = world.CreateObject("parent");
        // The child at local (1, 1, 0) stands at 10 + 2 * 1 = 12 and 2 * 1 = 2 in the world. A
        // tween working in the wrong space would miss the midpoint or the end, and an axis it
        // should leave alone would show up too.
        parent->transform().SetLocalPosition({10, 0, 0});
        parent->transform().SetLocalScale({2, 2, 1});
        GameObject* child = parent->AddChild("child");
        child->transform().SetLocalPosition({1, 1, 0});
        // Read before the tween runs, as the base for the midpoint. For DOMoveX that is 12 + (14 -
        // 12) * 0.75 = 13.5.
        const Vec3 start = c.read(child->transform());
        TweenRef r = c.start(child->transform());
        Frames(4);  // half way: out-quad has done 75 %
        ExpectNear(c.read(child->transform()), start + (c.end - start) * 0.75f, 1e-4f);
        Frames(4);
        ExpectNear(c.read(child->transform()), c.end, 1e-4f);
        EXPECT_FALSE(r.IsActive());
    }
}

TEST_F(TweenTest, TwoAxisMovesOnOneObjectBothArrive) {
    // The x move ends after 4 frames while y goes on for 4 more. If the y tween wrote back a whole
    // position remembered from its start, x would not stay at 4.
    DOLocalMoveX(tf(), 4, 0.5f);
    DOLocalMoveY(tf(), -3, 1);
    Frames(8);
    EXPECT_EQ(tf().localPosition(), Vec3(4, -3, 0));
}

TEST_F(TweenTest, StartValuesAreTakenWhenTheDelayEnds) {
    int starts = 0;
    TweenRef r = DOLocalMoveX(tf(), 10, 0.5f).SetEase(Ease::Linear).SetDelay(0.25f).OnStart([&] {
        ++starts;
    });
    // The first of the two delay frames: nothing has started, and the delay does not count as
    // elapsed time.
    Frames(1);
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(tf().localPosition().x, 0);
    EXPECT_EQ(r.Elapsed(), 0);
    tf().SetLocalPosition({2, 0, 0});  // moved by someone else during the delay
    // The delay ends exactly on this frame, so the tween starts at time 0 and x keeps the 2 it was
    // just given.
    Frames(1);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(tf().localPosition().x, 2);
    Frames(2);
    // Half way from the new start: 2 + (10 - 2) * 0.5 = 6. A start taken at creation would give 5.
    EXPECT_FLOAT_EQ(tf().localPosition().x, 6);
    EXPECT_FLOAT_EQ(r.Elapsed(), 0.25f);
    Frames(2);
    EXPECT_EQ(tf().localPosition().x, 10);
    EXPECT_EQ(starts, 1);
}

TEST_F(TweenTest, ZeroDurationAppliesTheEndOnItsFirstTick) {
    // A delay of 0.25 s runs out on the second frame, so one frame passes with x unchanged.
    // Without a delay the first frame already applies the end.
    struct Case {
        float delay;
        int framesBeforeEnd;
    } cases[] = {{0, 0}, {0.25f, 1}};
    for (const Case& c : cases) {
        GameObject* o = world.CreateObject("z");
        int completes = 0;
        TweenRef r =
            DOLocalMoveX(o->transform(), 7, 0).SetDelay(c.delay).OnComplete([&] { ++completes; });
        // Even with no duration and no delay, creating the tween applies nothing. The value waits
        // for a frame.
        EXPECT_EQ(o->transform().localPosition().x, 0);
        Frames(c.framesBeforeEnd);
        EXPECT_EQ(o->transform().localPosition().x, 0) << "delay " << c.delay;
        Frames(1);
        EXPECT_EQ(o->transform().localPosition().x, 7) << "delay " << c.delay;
        EXPECT_EQ(completes, 1);
        EXPECT_FALSE(r.IsActive());
        // Further frames must not complete it a second time.
        Frames(2);
        EXPECT_EQ(completes, 1);
    }
}

TEST_F(TweenTest, AFramePastTheEndStopsExactlyOnTheEnd) {
    // From 0.7 to 0.1, start + (end - start) * 1 rounds to 0.100000024: the end must not.
    tf().SetLocalPosition({0, 0.7f, 0});
    // The first step leaves 0.05 s to go and the second runs 0.2 s past the end. The result is
    // compared exactly, so the end value has to be applied as given rather than computed from the
    // start.
    TweenRef r = DOLocalMoveY(tf(), 0.1f, 0.3f).SetEase(Ease::OutBack);
    world.Step(0.25f);
    EXPECT_LT(tf().localPosition().y, 0.1f) << "out-back overshoots on the way";
    world.Step(0.25f);
    EXPECT_EQ(tf().localPosition().y, 0.1f);
    EXPECT_FALSE(r.IsActive());
}

TEST_F(TweenTest, KillStopsWhereItIsOrJumpsToTheEnd) {
    struct Case {
        bool complete;
        float x;
        int completes;
    } cases[] = {{false, 5, 0}, {true, 10, 1}};
    for (const Case& c : cases) {
        GameObject* o = world.CreateObject("k");
        int completes = 0;
        TweenRef r = DOLocalMoveX(o->transform(), 10, 1).SetEase(Ease::Linear).OnComplete([&] {
            ++completes;
        });
        // Four frames are half of the second, so x is 5 when the kill comes. Completing applies
        // the end and runs OnComplete inside the call, with no further frame needed.
        Frames(4);
        r.Kill(c.complete);
        EXPECT_EQ(o->transform().localPosition().x, c.x) << "complete " << c.complete;
        EXPECT_EQ(completes, c.completes);
        EXPECT_FALSE(r.IsActive());
        Frames(4);
        r.Kill(true);  // a dead handle does nothing
        EXPECT_EQ(o->transform().localPosition().x, c.x);
        EXPECT_EQ(completes, c.completes);
    }
}

TEST_F(TweenTest, KillWithCompleteBeforeTheStartTakesStartValuesFirst) {
    tf().SetLocalPosition({1, 0, 0});
    TweenRef r = DOLocalMoveX(tf(), 2, 1).SetRelative().SetDelay(5);
    Frames(1);
    // The tween is still in its 5 s delay, so it has no start value yet. The relative end is 1 + 2
    // = 3, and skipping the start would give a wrong sum.
    r.Kill(true);
    EXPECT_EQ(tf().localPosition().x, 3);
}

TEST_F(TweenTest, PauseHoldsTheClockAndPlayResumes) {
    TweenRef r = DOLocalMoveX(tf(), 10, 1).SetEase(Ease::Linear);
    Frames(2);
    r.Pause();
    EXPECT_TRUE(r.IsActive());
    EXPECT_FALSE(r.IsPlaying());
    // These four frames must not count: elapsed time stays at 0.25 s, and two more frames after
    // Play bring it to 0.5 s, half way.
    Frames(4);
    EXPECT_FLOAT_EQ(tf().localPosition().x, 2.5f);
    EXPECT_FLOAT_EQ(r.Elapsed(), 0.25f);
    r.Play();
    EXPECT_TRUE(r.IsPlaying());
    Frames(2);
    EXPECT_FLOAT_EQ(tf().localPosition().x, 5);
}

TEST_F(TweenTest, ATweenPausedAtOnceDoesNotStart) {
    int starts = 0;
    // Paused before any frame has run, the tween has not taken its start. The position set next
    // must survive, and OnStart has to wait for Play.
    TweenRef r = DOLocalMoveX(tf(), 10, 1).OnStart([&] { ++starts; }).Pause();
    tf().SetLocalPosition({4, 0, 0});
    Frames(3);
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(tf().localPosition().x, 4);
    r.Play();
    Frames(8);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(tf().localPosition().x, 10);
}

// Four steps make a loop. On frame 4 Restart is already back at 0, while Yoyo and Incremental pass
// through 2. On frame 5 Incremental adds a full cycle to the position in the loop, 2 + 0.5 = 2.5,
// and it ends at 3 * 2 = 6. Yoyo ends at 2 because its third loop goes out again.
TEST_F(TweenTest, LoopsOfEachType) {
    // x from 0 to 2 over 1 s, three loops, linear; sampled every 0.25 s.
    struct Sample {
        int frame;
        float x;
    };
    struct Case {
        LoopType type;
        std::vector<Sample> samples;
    } cases[] = {
        {LoopType::Restart, {{2, 1}, {4, 0}, {5, 0.5f}, {11, 1.5f}, {12, 2}}},
        {LoopType::Yoyo, {{2, 1}, {4, 2}, {5, 1.5f}, {7, 0.5f}, {8, 0}, {11, 1.5f}, {12, 2}}},
        {LoopType::Incremental, {{2, 1}, {4, 2}, {5, 2.5f}, {11, 5.5f}, {12, 6}}},
    };
    for (const Case& c : cases) {
        GameObject* o = world.CreateObject("loops");
        int completes = 0;
        TweenRef r = DOLocalMoveX(o->transform(), 2, 1)
                         .SetEase(Ease::Linear)
                         .SetLoops(3, c.type)
                         .OnComplete([&] { ++completes; });
        int frame = 0;
        for (const Sample& s : c.samples) {
            while (frame < s.frame) {
                // Checked ahead of each step, the last included, so an OnComplete fired at an
                // inner loop boundary fails here.
                EXPECT_EQ(completes, 0) << "loop type " << static_cast<int>(c.type);
                world.Step(0.25f);
                ++frame;
            }
            EXPECT_FLOAT_EQ(o->transform().localPosition().x, s.x)
                << "loop type " << static_cast<int>(c.type) << " frame " << s.frame;
        }
        EXPECT_EQ(completes, 1);
        EXPECT_FALSE(r.IsActive());
        Frames(4);
        EXPECT_EQ(completes, 1);
    }
}

TEST_F(TweenTest, LeftoverTimeCarriesIntoTheNextLoop) {
    // At 1.5 s in all, loop 1 is half done and x is 1. Dropping the leftover time at the boundary
    // would leave x at 0.
    DOLocalMoveX(tf(), 2, 1).SetEase(Ease::Linear).SetLoops(2, LoopType::Restart);
    world.Step(0.75f);
    EXPECT_FLOAT_EQ(tf().localPosition().x, 1.5f);
    world.Step(0.75f);  // 0.25 s to finish loop 0, then 0.5 s into loop 1
    EXPECT_FLOAT_EQ(tf().localPosition().x, 1);
}

TEST_F(TweenTest, YoyoWithEaseMirrorsOnTheWayBack) {
    // Default out-quad: fast out, slow at the far end, and the way back is that in reverse.
    DOLocalMoveX(tf(), 1, 1).SetLoops(2, LoopType::Yoyo);
    struct Sample {
        float time, x;
    } samples[] = {{0.25f, 0.4375f}, {1.25f, 0.9375f}, {1.75f, 0.4375f}, {2, 0}};
    float now = 0;
    for (const Sample& s : samples) {
        // Sample times are absolute, so the world advances by the difference. The second step is a
        // whole second and crosses the turn.
        world.Step(s.time - now);
        now = s.time;
        EXPECT_FLOAT_EQ(tf().localPosition().x, s.x) << "at " << s.time;
    }
}

TEST_F(TweenTest, EndlessLoopsRunUntilKilled) {
    int completes = 0;
    TweenRef r = DOLocalMoveX(tf(), 1, 0.5f)
                     .SetEase(Ease::Linear)
                     .SetLoops(kEndless, LoopType::Yoyo)
                     .OnComplete([&] { ++completes; });
    // 10.125 / 0.5 = 20.25, and even loops go out, so x is 0.25.
    Frames(81);  // 10.125 s: loop 20, going out again
    EXPECT_TRUE(r.IsActive());
    EXPECT_FLOAT_EQ(tf().localPosition().x, 0.25f);
    // Elapsed time runs on across loops and does not restart with each one.
    EXPECT_FLOAT_EQ(r.Elapsed(), 10.125f);
    r.Kill();
    EXPECT_FALSE(r.IsActive());
    Frames(2);
    EXPECT_FLOAT_EQ(tf().localPosition().x, 0.25f);
    // A plain kill is not a completion, even for a tween that could never complete by itself.
    EXPECT_EQ(completes, 0);
}

TEST_F(TweenTest, GotoAppliesTheValueAtATimeAndTheEndCompletes) {
    int completes = 0;
    TweenRef r = DOLocalMoveX(tf(), 10, 2).SetEase(Ease::Linear).SetDelay(1).OnComplete([&] {
        ++completes;
    });
    // Goto counts from the end of the delay and applies its value at once: 0.5 of 2 s is 2.5. The
    // 1 s delay is not waited for afterwards, since the next two frames already bring x to 0.75 s,
    // or 3.75.
    r.Goto(0.5f);
    EXPECT_FLOAT_EQ(tf().localPosition().x, 2.5f);
    EXPECT_FLOAT_EQ(r.Elapsed(), 0.5f);
    Frames(2);
    EXPECT_FLOAT_EQ(tf().localPosition().x, 3.75f);
    // A time beyond the 2 s duration stops at the end and completes inside the call, without a
    // frame.
    r.Goto(5);
    EXPECT_EQ(tf().localPosition().x, 10);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(r.IsActive());
}

TEST_F(TweenTest, RelativeEndIsAnOffsetFromTheStart) {
    tf().SetLocalPosition({3, 0, 0});
    DOLocalMoveX(tf(), 2, 0.5f).SetRelative().SetDelay(0.25f);
    Frames(1);
    // Moved during the delay, so the offset counts from 5 and the end is 7, not 3 + 2 = 5.
    tf().SetLocalPosition({5, 0, 0});
    Frames(6);
    EXPECT_EQ(tf().localPosition().x, 7);
}

// The getters and setters refer to locals of this test, so the tweens must be over before it
// returns. After 8 frames the count of 0 confirms that.
TEST_F(TweenTest, GenericTweensDriveFloatsVectorsAndColours) {
    float f = 1;
    Vec3 v{0, 0, 0};
    Color col = Color::White();
    Tweens::To(
        obj, [&] { return f; }, [&](float x) { f = x; }, 3.f, 1)
        .SetEase(Ease::Linear);
    Tweens::To(
        obj, [&] { return v; }, [&](Vec3 x) { v = x; }, Vec3{2, 4, 6}, 1)
        .SetEase(Ease::Linear);
    Tweens::To(
        obj, [&] { return col; }, [&](Color x) { col = x; }, Color{0, 0.5f, 1, 0}, 1)
        .SetEase(Ease::Linear);
    EXPECT_EQ(Tweens::CountFor(obj), 3u);
    Frames(4);
    EXPECT_FLOAT_EQ(f, 2);
    ExpectNear(v, {1, 2, 3});
    EXPECT_FLOAT_EQ(col.r, 0.5f);
    // Green runs from 1 to 0.5, so half way is 0.75. Blue starts and ends at 1 and must not move.
    EXPECT_FLOAT_EQ(col.g, 0.75f);
    EXPECT_FLOAT_EQ(col.b, 1);
    EXPECT_FLOAT_EQ(col.a, 0.5f);
    Frames(4);
    EXPECT_EQ(f, 3);
    EXPECT_EQ(col, (Color{0, 0.5f, 1, 0}));
    EXPECT_EQ(Tweens::CountFor(obj), 0u);
}

TEST_F(TweenTest, ACurveServesAsTheEase) {
    // Reaches the end by half time, then holds.
    DOLocalMoveX(tf(), 10, 1).SetEase(AnimationCurve::EaseInOut(0, 0, 0.5f, 1));
    // A quarter of the tween's time is the middle of the curve's rise, where it gives 0.5.
    Frames(2);
    EXPECT_FLOAT_EQ(tf().localPosition().x, 5);
    Frames(2);
    EXPECT_FLOAT_EQ(tf().localPosition().x, 10);
    Frames(2);
    EXPECT_FLOAT_EQ(tf().localPosition().x, 10);
}

TEST_F(TweenTest, OnUpdateRunsOnEveryStepThatAppliesAValue) {
    int updates = 0;
    DOLocalMoveX(tf(), 1, 0.5f).SetDelay(0.25f).OnUpdate([&] { ++updates; });
    // Eight frames reach 1 s. The frame inside the delay and the two after the end apply no value
    // and are not counted.
    Frames(8);
    // Frames at 0.25 (the start), 0.375, 0.5, 0.625 and 0.75 (the end).
    EXPECT_EQ(updates, 5);
}

TEST_F(TweenTest, HandlesWithoutATweenDoNothing) {
    TweenRef none;
    // Setters on an empty handle still return something to chain on, so callers need no check
    // before each call.
    none.SetEase(Ease::Linear).SetLoops(3).Pause().Play().Goto(1).Kill(true);
    EXPECT_FALSE(none.IsActive());
    EXPECT_FALSE(none.IsPlaying());
    EXPECT_EQ(none.Elapsed(), 0);
    EXPECT_EQ(none.Duration(), 0);
}

TEST_F(TweenTest, AnOwnerThatIsNoSceneObjectNeedsTheWorld) {
    struct Plain : Object {};
    // An owner with no link to a world. Without one there is no place to run the tween, so the
    // first attempt logs an error and returns an inactive handle.
    Plain plain;
    float f = 0;
    {
        LogCapture log;
        TweenRef r = Tweens::To(
            &plain, [&] { return f; }, [&](float x) { f = x; }, 1.f, 0.5f);
        EXPECT_FALSE(r.IsActive());
        EXPECT_TRUE(log.HasError("pass its World"));
    }
    TweenRef owned = Tweens::To(
        world, &plain, [&] { return f; }, [&](float x) { f = x; }, 1.f, 0.5f);
    // With the world passed in, even a null owner is accepted.
    TweenRef unowned = Tweens::To(
        world, nullptr, [] { return 0.f; }, [](float) {}, 1.f, 0.5f);
    EXPECT_TRUE(owned.IsActive());
    EXPECT_TRUE(unowned.IsActive());
    EXPECT_EQ(Tweens::CountFor(&plain), 0u) << "without the world its tweens are not found";
    EXPECT_EQ(Tweens::CountFor(world, &plain), 1u);
    Frames(4);
    EXPECT_EQ(f, 1);
    EXPECT_FALSE(unowned.IsActive());

    Tweens::To(
        world, &plain, [&] { return f; }, [&](float x) { f = x; }, 3.f, 1);
    // The earlier tween has finished, so one is left to kill. Completing it sets f to 3 before a
    // single frame has run.
    EXPECT_EQ(Tweens::Kill(world, &plain, true), 1);
    EXPECT_EQ(f, 3);
}

}  // namespace
}  // namespace qw
