/*
 * Checks when tweens stop, and which callbacks still run, as owners are destroyed or hidden and
 * tweens are killed. The tests on a live world build tweens with Track, which drives a Probe, step
 * some frames, act on an owner or a handle, and step on. A destroyed owner ends its tweens without
 * a completion, while a hidden one lets them run to the end. The expected values take a frame as
 * 0.125 s, so two frames bring a 0.5 s tween half way.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/tween/sequence.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tween_system.hpp"
#include "engine/tween/tweens.hpp"
#include "tests/engine/tween/tween_test_util.hpp"

namespace qw {
namespace {

using test::kDt;

// Lets a component, rather than its object, be the owner of a tween.
struct Holder : Component {};

// A linear float tween 0 -> 1 on `value`, counting its callbacks.
struct Probe {
    float value = 0;
    int updates = 0;
    int completes = 0;
};

// The callbacks refer to the probe, so it must live until the tween is over or killed. Setting
// OnUpdate or OnComplete again replaces the counting callback given here, so a test that does so
// has to count for itself.
TweenRef Track(const Object* owner, Probe& p, float duration = 0.5f) {
    return Tweens::To(
               owner, [&p] { return p.value; }, [&p](float v) { p.value = v; }, 1.f, duration)
        .SetEase(Ease::Linear)
        .OnUpdate([&p] { ++p.updates; })
        .OnComplete([&p] { ++p.completes; });
}

class LifetimeTest : public test::WorldFixture {};

TEST_F(LifetimeTest, DestroyedOwnersEndTheirTweensQuietlyHiddenOnesDoNot) {
    enum class Act { DestroyOwner, DestroyParent, HideOwner, HideParent };
    enum class When { InDelay, Running, AfterEnd };
    const Act acts[] = {Act::DestroyOwner, Act::DestroyParent, Act::HideOwner, Act::HideParent};
    const When whens[] = {When::InDelay, When::Running, When::AfterEnd};
    for (bool componentOwner : {false, true}) {
        for (Act act : acts) {
            for (When when : whens) {
                SCOPED_TRACE(::testing::Message()
                             << "component " << componentOwner << " act " << static_cast<int>(act)
                             << " when " << static_cast<int>(when));
                GameObject* parent = world.CreateObject("parent");
                GameObject* child = parent->AddChild("child");
                const Object* owner =
                    componentOwner ? static_cast<const Object*>(child->AddComponent<Holder>())
                                   : child;
                Probe p;
                TweenRef r = Track(owner, p).SetDelay(0.25f);  // runs 0.25 .. 0.75
                // After 1 frame the tween is still in its delay, after 4 (0.5 s) it is half way,
                // and after 8 (1 s) it is past its end at 0.75 s.
                Frames(when == When::InDelay ? 1 : when == When::Running ? 4 : 8);
                // Copied before the act, so the destroy cases can show that nothing changed
                // afterwards.
                const Probe before = p;
                const bool destroy = act == Act::DestroyOwner || act == Act::DestroyParent;
                GameObject* target =
                    act == Act::DestroyOwner || act == Act::HideOwner ? child : parent;
                if (destroy) {
                    world.Destroy(target);
                } else {
                    target->SetActive(false);
                }
                // One more second, enough for a tween still in its delay to finish if it is
                // allowed to.
                Frames(8);
                EXPECT_FALSE(r.IsActive());
                if (destroy) {
                    EXPECT_EQ(p.value, before.value);
                    EXPECT_EQ(p.updates, before.updates);
                    EXPECT_EQ(p.completes, before.completes);
                } else {
                    EXPECT_EQ(p.value, 1);
                    EXPECT_EQ(p.completes, 1);
                }
                if (!destroy) world.Destroy(parent);
                Frames(1);
            }
        }
    }
}

TEST_F(LifetimeTest, AnOwnerDestroyedByItsOwnCallbackStopsTheTweenAtOnce) {
    Probe p;
    Handle<GameObject> h(obj);
    Track(obj, p, 0.25f).OnUpdate([&] {
        ++p.updates;
        world.Destroy(h.get());
    });
    // The first frame brings the 0.25 s tween half way and destroys the owner. The second would
    // reach the end, and must neither update nor complete.
    Frames(3);
    EXPECT_EQ(p.updates, 1);
    EXPECT_EQ(p.completes, 0);
    EXPECT_FLOAT_EQ(p.value, 0.5f);
}

TEST_F(LifetimeTest, APausedTweenOfADestroyedOwnerIsGone) {
    Probe p;
    TweenRef r = Track(obj, p).Pause();
    world.Destroy(obj);
    EXPECT_FALSE(r.IsActive()) << "an owner marked for destruction counts as gone";
    // A paused tween does not advance, yet the frame must still clear it out once its owner is
    // gone.
    Frames(1);
    EXPECT_EQ(TweenSystem::Of(world).liveCount(), 0u);
}

TEST_F(LifetimeTest, ASequenceDiesWithItsOwnerAndTakesItsItems) {
    GameObject* other = world.CreateObject("other");
    Probe p;
    int marks = 0;
    Sequence seq = Tweens::NewSequence(obj);
    TweenRef item = Track(other, p);
    // The item belongs to other, which stays alive, yet it ends half way together with the
    // sequence. The callback due at 0.5 s does not run.
    seq.Append(item).AppendCallback([&] { ++marks; });
    Frames(2);
    world.Destroy(obj);
    Frames(4);
    EXPECT_FALSE(seq.IsActive());
    EXPECT_FALSE(item.IsActive());
    EXPECT_FLOAT_EQ(p.value, 0.5f);
    EXPECT_EQ(marks, 0);
    EXPECT_EQ(p.completes, 0);
}

TEST_F(LifetimeTest, AnItemWhoseOwnerDiesStopsButTheSequenceGoesOn) {
    GameObject* b = world.CreateObject("b");
    GameObject* c = world.CreateObject("c");
    Probe pb, pc;
    int done = 0;
    Sequence seq = Tweens::NewSequence(obj);
    seq.Append(Track(b, pb)).Append(Track(c, pc)).OnComplete([&] { ++done; });
    Frames(2);
    world.Destroy(b);
    // The item of b stops at 0.25 s but keeps its 0.5 s place in the sequence, so the item of c
    // does not start early and the whole is done at 1 s.
    Frames(2);
    EXPECT_FLOAT_EQ(pb.value, 0.5f);
    EXPECT_EQ(pb.completes, 0);
    EXPECT_FLOAT_EQ(pc.value, 0) << "c starts on time, at 0.5 s";
    Frames(2);
    EXPECT_FLOAT_EQ(pc.value, 0.5f);
    Frames(2);
    EXPECT_EQ(pc.value, 1);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(pb.value, 0.5f);
}

TEST_F(LifetimeTest, CallbacksThatMakeOrKillTweensDuringATick) {
    // Tweens run in the order they were made; a callback may touch tweens before or after
    // its own.
    struct Case {
        const char* name;
        // Sets up tweens on probes a (made first) and b (made second); returns nothing.
        std::function<void(GameObject* o, Probe& a, Probe& b, std::vector<TweenRef>& refs)> setup;
        float a, b;  // values after two frames
        int aCompletes, bCompletes;
    };
    const Case cases[] = {
        {"a kills itself: no completion",
         [](GameObject* o, Probe& a, Probe& b, std::vector<TweenRef>& refs) {
             refs.push_back(Track(o, a));
             // Stops after its first frame, at 0.125 / 0.5 = 0.25, while b runs both frames and
             // reaches 0.5.
             refs[0].OnUpdate([&refs] { refs[0].Kill(); });
             Track(o, b);
         },
         0.25f, 0.5f, 0, 0},
        {"a completes itself: end value, one completion",
         [](GameObject* o, Probe& a, Probe& b, std::vector<TweenRef>& refs) {
             refs.push_back(Track(o, a));
             // Kill(true) jumps to the end value and runs the completion once, even from inside
             // the tween's own update.
             refs[0].OnUpdate([&refs] { refs[0].Kill(true); });
             Track(o, b);
         },
         1, 0.5f, 1, 0},
        {"a kills b before b runs this frame",
         [](GameObject* o, Probe& a, Probe& b, std::vector<TweenRef>& refs) {
             refs.push_back(Track(o, a));
             refs.push_back(Track(o, b));
             // Made later, b runs after a, so it is killed before its first step and stays at 0.
             // The kill repeated in the second frame finds nothing left to do.
             refs[0].OnUpdate([&refs] { refs[1].Kill(); });
         },
         0.5f, 0, 0, 0},
        {"b kills a after a ran this frame",
         [](GameObject* o, Probe& a, Probe& b, std::vector<TweenRef>& refs) {
             refs.push_back(Track(o, a));
             refs.push_back(Track(o, b));
             // By the time b kills it, a has already moved to 0.25 in this frame.
             refs[1].OnUpdate([&refs] { refs[0].Kill(); });
         },
         0.25f, 0.5f, 0, 0},
        {"a's completion makes b, which starts in the next frame",
         [](GameObject* o, Probe& a, Probe& b, std::vector<TweenRef>& refs) {
             // One frame long, so a completes in the first frame; b, made during that tick, gets
             // only the second and ends at 0.25.
             refs.push_back(Track(o, a, kDt));
             refs[0].OnComplete([o, &a, &b] {
                 ++a.completes;
                 Track(o, b);
             });
         },
         1, 0.25f, 1, 0},
        {"a's completion kills every tween of the owner, a among them",
         [](GameObject* o, Probe& a, Probe& b, std::vector<TweenRef>& refs) {
             refs.push_back(Track(o, a, kDt));
             Track(o, b);
             refs[0].OnComplete([o, &a] {
                 ++a.completes;
                 // The tween of a is already completing, so this kill must not complete it a
                 // second time, while b jumps to 1 and completes.
                 Tweens::Kill(o, true);
             });
         },
         1, 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Probe a, b;
        std::vector<TweenRef> refs;
        refs.reserve(4);
        c.setup(obj, a, b, refs);
        Frames(2);
        EXPECT_FLOAT_EQ(a.value, c.a);
        EXPECT_FLOAT_EQ(b.value, c.b);
        EXPECT_EQ(a.completes, c.aCompletes);
        EXPECT_EQ(b.completes, c.bCompletes);
        // Tweens still running refer to a and b, which go out of scope at the end of this pass, so
        // they have to be ended first.
        Tweens::Kill(obj);
        Frames(1);
    }
}

TEST_F(LifetimeTest, KillByOwnerReachesIntoSequences) {
    GameObject* other = world.CreateObject("other");
    Probe a1, a2, aNested, bNested, bFree;
    Track(obj, a1);
    Track(obj, a2);
    Sequence seq = Tweens::NewSequence(obj);
    seq.Append(Track(obj, aNested)).Join(Track(other, bNested));
    Track(other, bFree);
    // The sequence itself counts: with a1, a2 and aNested it makes 4. For other there are bNested
    // and bFree.
    EXPECT_EQ(Tweens::CountFor(obj), 4u);
    EXPECT_EQ(Tweens::CountFor(other), 2u);
    Frames(1);
    EXPECT_EQ(Tweens::Kill(obj, true), 4);
    EXPECT_EQ(Tweens::CountFor(obj), 0u);
    EXPECT_EQ(Tweens::CountFor(other), 1u) << "the nested tween of other went with the sequence";
    EXPECT_EQ(a1.value, 1);
    EXPECT_EQ(a1.completes, 1);
    // The sequence completed: its items jumped to their ends without their own callbacks.
    EXPECT_EQ(aNested.value, 1);
    EXPECT_EQ(aNested.completes, 0);
    EXPECT_EQ(bNested.value, 1);
    Frames(2);
    // Not touched by the kill: three frames in all give 0.375 / 0.5 = 0.75.
    EXPECT_FLOAT_EQ(bFree.value, 0.75f);
    EXPECT_EQ(Tweens::Kill(obj), 0);
}

TEST(TweenHandleTest, AHandleOutlivingItsWorldDoesNothing) {
    TweenRef r;
    Sequence s;
    {
        World w;
        GameObject* o = w.CreateObject("o");
        r = DOLocalMoveX(o->transform(), 1, 1);
        s = Tweens::NewSequence(o);
        w.Step(kDt);
    }
    EXPECT_FALSE(r.IsActive());
    // The world is gone by now, so calls through the old handles, chained ones included, must have
    // no effect.
    r.Kill(true);
    s.Append(r).AppendInterval(1).Kill(true);
    EXPECT_FALSE(s.IsActive());
}

}  // namespace
}  // namespace qw
