/*
 * Runs coroutine tasks on a component frame by frame and checks in which frame each step is
 * reached and what ends a task early. The tasks write a name and the current frame number into a
 * shared journal, which the tests search after stepping the world. A task runs up to its first
 * wait inside StartCoroutine, and the later parts run inside World::Step. Parameter tables cover
 * the wait lengths and the ways to end a waiting task.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"

#include "tests/support/case_name.hpp"

namespace qw::test {
namespace {

// With a fixed step, expected frames follow from the seconds: 0.5 s is 30 frames.
constexpr float kDt = 1.f / 60.f;

// Runs timed sequences and records the frame each step was reached in.
using Marks = std::vector<std::pair<std::string, std::uint64_t>>;

class Sequencer : public Component {
  public:
    explicit Sequencer(Marks& marks) : marks_(marks) {}
    // frameCount is 0 before the first Step and 1 during it, so marks made by StartCoroutine on a
    // new world carry frame 0.
    void Mark(const std::string& what) { marks_.emplace_back(what, world().time().frameCount); }

    // The text is taken by value because the task outlives the call; a reference to the caller's
    // temporary would dangle after the wait.
    Task WaitThenMark(float seconds, std::string what) {
        Mark("start:" + what);
        co_await WaitSeconds(seconds);
        Mark(what);
    }
    Task Frames(int n) {
        for (int i = 0; i < n; ++i) {
            co_await NextFrame();
            Mark("frame");
        }
    }
    Task Inner() {
        co_await WaitSeconds(0.5f);
        Mark("inner");
    }
    Task Outer() {
        Mark("outer-begin");
        // The awaited task runs as part of this one, so "outer-end" follows "inner" in the same
        // frame without another wait.
        co_await Inner();
        Mark("outer-end");
    }
    // Has no end of its own. The mark comes before the wait, so the first tick falls in the call
    // that starts the task.
    Task Looping(float every) {
        for (;;) {
            Mark("tick");
            co_await WaitSeconds(every);
        }
    }
    Task HideSelfThenContinue() {
        co_await NextFrame();
        gameObject().SetActive(false);
        Mark("after-hide");  // the task still finishes this step, then ends at its next wait
        co_await NextFrame();
        Mark("never");
    }
    Task Throws() {
        // Waiting first makes the exception come out of World::Step rather than StartCoroutine.
        co_await NextFrame();
        throw std::runtime_error("boom");
    }

  private:
    Marks& marks_;
};

// The order of the members matters: obj is made from world and seq from obj, and destruction runs
// in reverse, so the journal goes last.
struct Fixture {
    Marks marks;  // outlives the world and the sequencer
    World world;
    GameObject* obj = world.CreateObject("obj");
    Sequencer* seq = obj->AddComponent<Sequencer>(marks);
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(kDt);
    }
    int Count(const std::string& what) const {
        int n = 0;
        for (auto& m : marks) n += m.first == what;
        return n;
    }
    std::uint64_t FrameOf(const std::string& what) const {
        for (auto& m : marks)
            if (m.first == what) return m.second;
        // A missing mark looks like one made in frame 0; use Count where the difference matters.
        return 0;
    }
};

TEST(Coroutines, StartRunsSynchronouslyToTheFirstWait) {
    Fixture f;
    f.seq->StartCoroutine(f.seq->WaitThenMark(0.5f, "done"));
    EXPECT_EQ(f.Count("start:done"), 1);
    EXPECT_EQ(f.seq->runningCoroutines(), 1);
}

struct WaitCase {
    float seconds;
    std::uint64_t frame;  // frame in which the wait ends, started before frame 1
};

class WaitTable : public ::testing::TestWithParam<WaitCase> {};

TEST_P(WaitTable, EndsOnFirstFrameAtOrPastTheTime) {
    Fixture f;
    f.seq->StartCoroutine(f.seq->WaitThenMark(GetParam().seconds, "done"));
    // Outlasts the longest row, 2 s or 120 frames, so the task has finished in each case.
    f.Frames(200);
    EXPECT_EQ(f.FrameOf("done"), GetParam().frame);
    EXPECT_EQ(f.seq->runningCoroutines(), 0);
}

// 0.51 s is 30.6 frames and so ends in frame 31. Zero and negative waits still give up control
// until frame 1.
INSTANTIATE_TEST_SUITE_P(Coroutines, WaitTable,
                         ::testing::Values(WaitCase{0.5f, 30}, WaitCase{2.0f, 120},
                                           WaitCase{1.f / 60.f, 1}, WaitCase{0.f, 1},
                                           WaitCase{-1.f, 1}, WaitCase{0.51f, 31}));

TEST(Coroutines, NextFrameResumesOncePerFrame) {
    Fixture f;
    f.seq->StartCoroutine(f.seq->Frames(3));
    // Two frames more than the task needs, to show that nothing resumes after its end.
    f.Frames(5);
    EXPECT_EQ(f.Count("frame"), 3);
    EXPECT_EQ(f.marks.back().second, 3u);
}

TEST(Coroutines, NestedTaskRunsInsideItsCaller) {
    Fixture f;
    f.seq->StartCoroutine(f.seq->Outer());
    f.Frames(40);
    EXPECT_EQ(f.FrameOf("inner"), 30u);
    EXPECT_EQ(f.FrameOf("outer-end"), 30u);
    EXPECT_EQ(f.seq->runningCoroutines(), 0);
}

TEST(Coroutines, LoopRepeatsAtItsInterval) {
    Fixture f;
    f.seq->StartCoroutine(f.seq->Looping(0.5f));
    f.Frames(91);
    EXPECT_EQ(f.Count("tick"), 4);  // frames 0, 30, 60, 90
}

struct EndCase {
    const char* name;
    std::function<void(Fixture&)> end;
};

class EndTable : public ::testing::TestWithParam<EndCase> {};

TEST_P(EndTable, WaitEndsAndNeverResumes) {
    Fixture f;
    f.seq->StartCoroutine(f.seq->Outer());
    f.seq->StartCoroutine(f.seq->Looping(0.1f));
    // Three frames are 0.05 s, short of both the 0.1 s and the 0.5 s wait, so both tasks are
    // suspended when the action comes. The single tick expected below is the one from the start.
    f.Frames(3);
    GetParam().end(f);
    // One second, long enough for either wait to have ended had its task survived.
    f.Frames(60);
    EXPECT_EQ(f.Count("inner"), 0);
    EXPECT_EQ(f.Count("tick"), 1);
    EXPECT_EQ(f.world.coroutines().size(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Coroutines, EndTable,
    ::testing::Values(EndCase{"hide", [](Fixture& f) { f.obj->SetActive(false); }},
                      EndCase{"hide_then_show",
                              [](Fixture& f) {
                                  f.obj->SetActive(false);
                                  // Showing the object again does not revive tasks that hiding has
                                  // ended.
                                  f.obj->SetActive(true);
                              }},
                      EndCase{"hide_parent",
                              [](Fixture& f) {
                                  GameObject* p = f.world.CreateObject("p");
                                  f.obj->SetParent(p);
                                  // The object's own active flag is untouched here; a hidden
                                  // ancestor is enough to end its tasks.
                                  p->SetActive(false);
                              }},
                      EndCase{"destroy", [](Fixture& f) { f.world.Destroy(f.obj); }},
                      EndCase{"stop_all", [](Fixture& f) { f.seq->StopAllCoroutines(); }}),
    CaseName());

TEST(Coroutines, TaskThatHidesItsOwnObjectEndsAtItsNextWait) {
    Fixture f;
    f.seq->StartCoroutine(f.seq->HideSelfThenContinue());
    f.Frames(5);
    EXPECT_EQ(f.Count("after-hide"), 1);
    EXPECT_EQ(f.Count("never"), 0);
    EXPECT_EQ(f.world.coroutines().size(), 0u);
}

TEST(Coroutines, DisablingTheComponentKeepsItsTasks) {
    Fixture f;
    f.seq->StartCoroutine(f.seq->WaitThenMark(0.1f, "done"));
    // Tasks depend on the object being active, not on the component being enabled: the 0.1 s wait
    // still ends, within the ten frames.
    f.seq->SetEnabled(false);
    f.Frames(10);
    EXPECT_EQ(f.Count("done"), 1);
}

TEST(Coroutines, StartOnInactiveObjectIsRefusedWithAnError) {
    Fixture f;
    f.obj->SetActive(false);
    LogCapture logs;
    f.seq->StartCoroutine(f.seq->WaitThenMark(0.1f, "done"));
    // Calling WaitThenMark makes the task without running its body, so a refused start leaves no
    // mark.
    EXPECT_EQ(f.Count("start:done"), 0);
    EXPECT_TRUE(logs.HasError("obj"));
    EXPECT_EQ(f.world.coroutines().size(), 0u);
}

TEST(Coroutines, ExceptionInATaskPropagatesAndCleansUp) {
    Fixture f;
    f.seq->StartCoroutine(f.seq->Throws());
    EXPECT_THROW(f.world.Step(kDt), std::runtime_error);
    EXPECT_EQ(f.seq->runningCoroutines(), 0);
}

TEST(Coroutines, ManyTasksResumeInStartOrder) {
    Fixture f;
    for (int i = 0; i < 5; ++i)
        f.seq->StartCoroutine(f.seq->WaitThenMark(0.1f, "t" + std::to_string(i)));
    f.Frames(10);
    std::vector<std::string> order;
    // Tasks with equal waits come due in the same frame. The filter on 't' drops the "start:"
    // marks, which begin with 's'.
    for (auto& m : f.marks)
        if (m.first[0] == 't') order.push_back(m.first);
    EXPECT_EQ(order, (std::vector<std::string>{"t0", "t1", "t2", "t3", "t4"}));
}

}  // namespace
}  // namespace qw::test
