/*
 * Runs sequences in a test world frame by frame and checks two records: the positions and scale of
 * one object, and a list of marks that callbacks leave with their frame number. A test builds a
 * timeline from linear moves on separate axes, steps the world, then compares both records with
 * times worked out by hand. A step is 0.125 s, so frame 4 is 0.5 s. The timeline is complete
 * before the first step, since a started sequence refuses further items.
 */
#include "engine/tween/sequence.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tweens.hpp"
#include "tests/engine/tween/tween_test_util.hpp"

namespace qw {
namespace {

using test::kDt;

// Linear moves keep the expected values plain fractions of the way, and one axis per item shows
// which items have run.
class SequenceTest : public test::WorldFixture {
  protected:
    TweenRef MoveX(float to, float d) { return DOLocalMoveX(tf(), to, d).SetEase(Ease::Linear); }
    TweenRef MoveY(float to, float d) { return DOLocalMoveY(tf(), to, d).SetEase(Ease::Linear); }
    // Built from the generic tween with a getter and a setter. The setter reads the whole
    // position, changes z and writes it back, so x and y moves running in the same frame keep
    // their values. The lambdas copy the handle, because they run long after this method has
    // returned.
    TweenRef MoveZ(float to, float d) {
        Handle<GameObject> h(obj);
        return Tweens::To(
                   obj, [h] { return h->transform().localPosition().z; },
                   [h](float z) {
                       Vec3 p = h->transform().localPosition();
                       p.z = z;
                       h->transform().SetLocalPosition(p);
                   },
                   to, d)
            .SetEase(Ease::Linear);
    }
    float x() { return tf().localPosition().x; }
    float y() { return tf().localPosition().y; }
    float z() { return tf().localPosition().z; }

    // Callback marks, as "name@frame".
    std::function<void()> Mark(const char* name) {
        // The frame number is read when the callback runs, not when the mark is made.
        return [this, name] { marks.push_back(std::string(name) + "@" + std::to_string(frame)); };
    }
    void Step() {
        // Counted before the world moves, so a callback fired inside the step carries the number
        // of that step.
        ++frame;
        world.Step(kDt);
    }

    std::vector<std::string> marks;
    int frame = 0;
};

TEST_F(SequenceTest, AppendInsertJoinIntervalAndCallbacksKeepTheirTimes) {
    // Append goes to the end of the timeline, Join starts with the item appended last, and Insert
    // takes an absolute time without moving the end. At frame 7 (0.875 s) y is 0.125 s into its
    // 0.5 s, so 0.25, and the scale is half way from 1 to 2.
    Sequence seq = Tweens::NewSequence(obj);
    seq.Append(MoveX(1, 0.5f))                                  // x: 0 .. 0.5
        .AppendCallback(Mark("c1"))                             // 0.5
        .Insert(0.25f, MoveZ(1, 0.25f))                         // z: 0.25 .. 0.5
        .AppendInterval(0.25f)                                  // 0.5 .. 0.75
        .Append(MoveY(1, 0.5f))                                 // y: 0.75 .. 1.25
        .Join(DOScale(tf(), 2.f, 0.25f).SetEase(Ease::Linear))  // scale: 0.75 .. 1.0
        .InsertCallback(1.0f, Mark("c2"))                       // 1.0
        .OnComplete(Mark("done"));

    struct Row {
        int frame;
        float x, z, y, scale;
    } rows[] = {
        {1, 0.25f, 0, 0, 1}, {2, 0.5f, 0, 0, 1}, {3, 0.75f, 0.5f, 0, 1}, {4, 1, 1, 0, 1},
        {5, 1, 1, 0, 1},     {6, 1, 1, 0, 1},    {7, 1, 1, 0.25f, 1.5f}, {8, 1, 1, 0.5f, 2},
        {9, 1, 1, 0.75f, 2}, {10, 1, 1, 1, 2},
    };
    for (const Row& r : rows) {
        Step();
        EXPECT_FLOAT_EQ(x(), r.x) << "frame " << r.frame;
        EXPECT_FLOAT_EQ(z(), r.z) << "frame " << r.frame;
        EXPECT_FLOAT_EQ(y(), r.y) << "frame " << r.frame;
        EXPECT_FLOAT_EQ(tf().localScale().x, r.scale) << "frame " << r.frame;
    }
    EXPECT_FALSE(seq.IsActive());
    // One step beyond the end shows that no mark is added once the sequence has finished.
    Step();
    EXPECT_EQ(marks, (std::vector<std::string>{"c1@4", "c2@8", "done@10"}));
}

TEST_F(SequenceTest, PrependShiftsEverythingLater) {
    Sequence seq = Tweens::NewSequence(obj);
    // What is prepended last comes first, so the interval ends up ahead of the y move and pushes
    // both moves back by 0.25 s.
    seq.Append(MoveX(1, 0.25f)).Prepend(MoveY(1, 0.25f)).PrependInterval(0.25f);
    // interval 0 .. 0.25, y 0.25 .. 0.5, x 0.5 .. 0.75
    struct Row {
        int frame;
        float y, x;
    } rows[] = {{2, 0, 0}, {3, 0.5f, 0}, {4, 1, 0}, {5, 1, 0.5f}, {6, 1, 1}};
    for (const Row& r : rows) {
        while (frame < r.frame) Step();
        EXPECT_FLOAT_EQ(y(), r.y) << "frame " << r.frame;
        EXPECT_FLOAT_EQ(x(), r.x) << "frame " << r.frame;
    }
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, RestartLoopsRewindTheItemsAndReplayTheirCallbacks) {
    Sequence seq = Tweens::NewSequence(obj);
    // Frame 4 lands on the loop boundary: loop 0 ends (x 1, "end"), then loop 1 begins there.
    seq.AppendCallback(Mark("begin"))
        .Append(MoveX(1, 0.5f))
        .AppendCallback(Mark("end"))
        .SetLoops(2)
        .OnComplete(Mark("done"));
    // Frame 8 ends the last loop, so x rests at 1 there instead of rewinding to 0 as it does at
    // frame 4.
    struct Row {
        int frame;
        float x;
    } rows[] = {{1, 0.25f}, {3, 0.75f}, {4, 0}, {5, 0.25f}, {7, 0.75f}, {8, 1}};
    for (const Row& r : rows) {
        while (frame < r.frame) Step();
        EXPECT_FLOAT_EQ(x(), r.x) << "frame " << r.frame;
    }
    EXPECT_EQ(marks, (std::vector<std::string>{"begin@1", "end@4", "begin@4", "end@8", "done@8"}));
}

TEST_F(SequenceTest, YoyoLoopsPlayTheTimelineBackwards) {
    Sequence seq = Tweens::NewSequence(obj);
    // The backward loop covers 0.5 s to 1 s, so it meets the 0.25 s mark again at 0.75 s, which is
    // frame 6. The callback has to fire in both directions.
    seq.Append(MoveX(1, 0.5f))
        .InsertCallback(0.25f, Mark("quarter"))
        .SetLoops(2, LoopType::Yoyo)
        .OnComplete(Mark("done"));
    const float xs[] = {0.25f, 0.5f, 0.75f, 1, 0.75f, 0.5f, 0.25f, 0};
    for (float want : xs) {
        Step();
        EXPECT_FLOAT_EQ(x(), want) << "frame " << frame;
    }
    // Passed at 0.25 on the way out and again on the way back.
    EXPECT_EQ(marks, (std::vector<std::string>{"quarter@2", "quarter@6", "done@8"}));
}

TEST_F(SequenceTest, NestedLoopsTakeTheirWholeLengthInTheTimeline) {
    // Counts completions of the looped tween inside the sequence: one after both of its loops, not
    // one for each loop.
    int innerCompletes = 0;
    Sequence inner = Tweens::NewSequence(obj);
    inner.Append(MoveZ(1, 0.25f)).SetLoops(2);  // 0.5 s in all
    Sequence seq = Tweens::NewSequence(obj);
    seq.Append(MoveX(1, 0.25f).SetLoops(2, LoopType::Yoyo).OnComplete([&] {
           ++innerCompletes;
       }))              // x: 0 .. 0.5
        .Append(inner)  // z: 0.5 .. 1.0
        .AppendCallback(Mark("after"));
    struct Row {
        int frame;
        float x, z;
    } rows[] = {{1, 0.5f, 0}, {2, 1, 0}, {3, 0.5f, 0}, {4, 0, 0},
                {5, 0, 0.5f}, {6, 0, 0}, {7, 0, 0.5f}, {8, 0, 1}};  // 6: inner loop 1 begins
    for (const Row& r : rows) {
        Step();
        EXPECT_FLOAT_EQ(x(), r.x) << "frame " << r.frame;
        EXPECT_FLOAT_EQ(z(), r.z) << "frame " << r.frame;
    }
    EXPECT_EQ(innerCompletes, 1);
    EXPECT_EQ(marks, (std::vector<std::string>{"after@8"}));
    EXPECT_FALSE(seq.IsActive());
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(SequenceTest, EndlessNudgeReturnsToRestEachCycleUntilKilled) {
    // Out and back twice, then a pause: 2.5 s a cycle. Each move takes its start when it
    // first starts; later cycles replay the same moves.
    Sequence seq = Tweens::NewSequence(obj);
    // These moves keep the default out-quad ease, so half way in time is 75 % of the distance: 7.5
    // going out and 2.5 coming back. A cycle is 20 frames, which makes frames 21 and 61 repeat
    // frame 1. If a replayed move took a new start, or the rewind left x elsewhere, those rows
    // would differ.
    seq.Append(DOLocalMoveX(tf(), 10, 0.25f))
        .Append(DOLocalMoveX(tf(), 0, 0.25f))
        .Append(DOLocalMoveX(tf(), 10, 0.25f))
        .Append(DOLocalMoveX(tf(), 0, 0.25f))
        .AppendInterval(1.5f)
        .SetLoops(kEndless);
    struct Row {
        int frame;
        float x;
    } rows[] = {{1, 7.5f}, {2, 10},    {3, 2.5f}, {4, 0},  {8, 0},    {19, 0},
                {20, 0},   {21, 7.5f}, {22, 10},  {60, 0}, {61, 7.5f}};
    for (const Row& r : rows) {
        while (frame < r.frame) Step();
        EXPECT_FLOAT_EQ(x(), r.x) << "frame " << r.frame;
    }
    EXPECT_TRUE(seq.IsActive());
    seq.Kill();
    Frames(3);
    // Killed without completing, the sequence leaves x where frame 61 put it.
    EXPECT_FLOAT_EQ(x(), 7.5f);
    EXPECT_EQ(Tweens::CountFor(obj), 0u);
}

// Two steps are 0.25 s, so x is half way when the kill comes. Completing moves both items to their
// ends, even the y move that has not begun. The sequence's own completion runs inside the Kill
// call, hence "done@2", while "inner" is skipped.
TEST_F(SequenceTest, KillWithCompleteJumpsItemsToTheirEndsWithoutInnerCallbacks) {
    struct Case {
        bool complete;
        float x, y;
        std::vector<std::string> marks;
    } cases[] = {{false, 0.5f, 0, {}}, {true, 1, 1, {"done@2"}}};
    for (const Case& c : cases) {
        // Both cases move the same object, so the second would otherwise begin where the first
        // left it.
        tf().SetLocalPosition({});
        marks.clear();
        Sequence seq = Tweens::NewSequence(obj);
        seq.Append(MoveX(1, 0.5f))
            .AppendCallback(Mark("inner"))
            .Append(MoveY(1, 0.5f))
            .OnComplete(Mark("done"));
        frame = 0;
        Step();
        Step();
        seq.Kill(c.complete);
        Step();
        EXPECT_FLOAT_EQ(x(), c.x) << "complete " << c.complete;
        EXPECT_FLOAT_EQ(y(), c.y) << "complete " << c.complete;
        EXPECT_EQ(marks, c.marks) << "complete " << c.complete;
        EXPECT_EQ(Tweens::CountFor(obj), 0u);
    }
}

TEST_F(SequenceTest, DelayPauseAndPlay) {
    int starts = 0;
    Sequence seq = Tweens::NewSequence(obj);
    // The delay lasts two frames. On frame 2 the timeline stands at 0, which already fires the
    // callback placed there, and x moves from frame 3 on.
    seq.AppendCallback(Mark("first")).Append(MoveX(1, 0.5f)).SetDelay(0.25f).OnStart([&] {
        ++starts;
    });
    Step();
    EXPECT_TRUE(marks.empty());
    Step();
    EXPECT_EQ(marks, (std::vector<std::string>{"first@2"}));
    EXPECT_EQ(starts, 1);
    Step();
    EXPECT_FLOAT_EQ(x(), 0.25f);
    seq.Pause();
    EXPECT_FALSE(seq.IsPlaying());
    Step();
    Step();
    EXPECT_FLOAT_EQ(x(), 0.25f) << "the tween inside follows its sequence, not the system";
    seq.Play();
    Step();
    EXPECT_FLOAT_EQ(x(), 0.5f);
}

TEST_F(SequenceTest, ItemsThatCannotJoinAreRefusedWithAnError) {
    LogCapture log;
    Sequence seq = Tweens::NewSequence(obj);
    seq.Append(MoveX(1, 0.25f));
    Step();
    TweenRef late = MoveY(1, 0.25f);
    // The sequence is 0.25 s long and one step in. Had the late move been taken, it would still be
    // active after the next step. Refused, the move needs two frames of its own to reach 1.
    seq.Append(late).AppendCallback(Mark("late"));  // the sequence has started
    EXPECT_TRUE(log.HasError("already started"));
    Step();
    EXPECT_FALSE(seq.IsActive()) << "the timeline kept its length";
    Frames(1);
    EXPECT_FLOAT_EQ(y(), 1) << "a refused tween runs on its own";
    EXPECT_TRUE(marks.empty());

    Sequence a = Tweens::NewSequence(obj);
    Sequence b = Tweens::NewSequence(obj);
    TweenRef shared = MoveX(2, 0.25f);
    a.Append(shared);
    b.Append(shared);
    EXPECT_TRUE(log.HasError("already in a sequence"));
    a.Append(a);
    EXPECT_TRUE(log.HasError("cannot hold itself"));
    // Putting a into b is allowed. The reverse would then close a ring, which has no finite
    // length, so it is refused.
    b.Append(a);
    a.Append(b);
    EXPECT_TRUE(log.HasError("holds this sequence"));
}

TEST_F(SequenceTest, AnEndlessTweenInsideASequencePlaysOnce) {
    LogCapture log;
    Sequence seq = Tweens::NewSequence(obj);
    // An endless item would leave no time for whatever follows it. Played once it takes 0.25 s, so
    // the next callback lands on frame 2.
    seq.Append(MoveX(1, 0.25f).SetLoops(kEndless)).AppendCallback(Mark("after"));
    EXPECT_TRUE(log.HasError("endless"));
    for (int i = 0; i < 3; ++i) Step();
    EXPECT_FLOAT_EQ(x(), 1);
    EXPECT_FALSE(seq.IsActive());
    EXPECT_EQ(marks, (std::vector<std::string>{"after@2"}));
}

}  // namespace
}  // namespace qw
