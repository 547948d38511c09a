// Animator playback in a world: poses at sampled times, step keys, events, restarts on
// enable, and receivers that switch the animator or its object off in the middle of a frame.
#include "engine/animation/animator.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/animation/animation_bindings.hpp"
#include "engine/animation/animation_clip_builder.hpp"
#include "engine/animation/animation_event_receiver.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"

namespace qw {
namespace {

class Recorder : public Component, public AnimationEventReceiver {
  public:
    std::vector<std::string> names;
    std::function<void(std::string_view)> onEvent;
    void OnAnimationEvent(std::string_view name) override {
        // The name is stored before the hook runs, so an event whose hook switches things off
        // still appears in names.
        names.emplace_back(name);
        if (onEvent) onEvent(name);
    }
};

// The alpha and sprite bindings record what they are given, per object name.
class BindingsRecorder {
  public:
    BindingsRecorder() {
        AnimationBindings::SetAlpha([this](GameObject& o, float a) { alpha[o.name()] = a; });
        AnimationBindings::SetSprite([this](GameObject& o, const AnimationSprite& s) {
            sprites.push_back(o.name() + "=" + s.path);
        });
    }
    // The handlers are set through static functions and capture this. Replacing them with empty
    // functions keeps later animation from calling into a destroyed recorder.
    ~BindingsRecorder() {
        AnimationBindings::SetAlpha({});
        AnimationBindings::SetSprite({});
    }
    // Alpha keeps only the last value per object, while sprites keeps each call in order, which
    // lets a test count how often a sprite was sent.
    std::map<std::string, float> alpha;
    std::vector<std::string> sprites;
};

class AnimatorTest : public ::testing::Test {
  protected:
    // A scene object "cloud" (inactive until Show) with a child "hand" and a grandchild
    // "hand/finger"; the animator and a recorder sit on "cloud".
    void SetUp() override {
        root = world.CreateObject("cloud", nullptr, false);
        hand = root->AddChild("hand");
        finger = hand->AddChild("finger");
        animator = root->AddComponent<Animator>();
        recorder = root->AddComponent<Recorder>();
    }
    void Use(std::shared_ptr<const AnimationClip> clip) { animator->AddClip(std::move(clip)); }
    void Show() { root->SetActive(true); }
    void Steps(const std::vector<float>& dts) {
        for (float dt : dts) world.Step(dt);
    }

    // Events at the start, the middle and the end of a one-second clip.
    static std::shared_ptr<const AnimationClip> EventClip(bool loop) {
        return AnimationClipBuilder("events")
            .Length(1)
            .Loop(loop)
            .Event(0, "start")
            .Event(0.5f, "mid")
            .Event(1, "end")
            .Build();
    }

    // Members are destroyed in reverse order, so the world goes first and the binding handlers
    // still exist while it is torn down.
    BindingsRecorder bindings;
    World world;
    GameObject* root = nullptr;
    GameObject* hand = nullptr;
    GameObject* finger = nullptr;
    Animator* animator = nullptr;
    Recorder* recorder = nullptr;
};

TEST_F(AnimatorTest, AppliesEachPropertyAtTheSampledTimes) {
    Use(AnimationClipBuilder("move")
            .Position("", {{0, {0, 0}}, {1, {100, -50}}})
            .Scale("hand", {{0, {1, 1}}, {1, {2, 3}}})
            .Rotation("hand/finger", {{0, 0}, {0.5f, 45}, {1, 90}}, Interpolation::Step)
            .Alpha("hand", {{0, 0}, {1, 1}})
            .Build());
    // The clip overwrites x and y as soon as the object is shown, but the z of 7 must survive,
    // since position keys carry only x and y.
    root->transform().SetLocalPosition({5, 5, 7});
    struct Sample {
        float dt;  // frame before the sample; the first sample is right after Show
        Vec3 position;
        float scaleX, scaleY, rotation, alpha;
    } samples[] = {
        {0, {0, 0, 7}, 1, 1, 0, 0},
        {0.25f, {25, -12.5f, 7}, 1.25f, 1.5f, 0, 0.25f},
        {0.25f, {50, -25, 7}, 1.5f, 2, 45, 0.5f},
        {0.5f, {100, -50, 7}, 2, 3, 90, 1},
        {0.5f, {100, -50, 7}, 2, 3, 90, 1},  // held at the end
    };
    Show();
    // The sampled times are 0, 0.25, 0.5, 1 and 1.5. At 0.25, scale y is 1 + 0.25*2 = 1.5, while
    // the step rotation is still 0 and jumps to 45 exactly at 0.5.
    for (const auto& s : samples) {
        // The first row takes no step, so it checks the pose that showing the object applies by
        // itself.
        if (s.dt > 0) world.Step(s.dt);
        SCOPED_TRACE("t=" + std::to_string(animator->time()));
        const Vec3 p = root->transform().localPosition();
        EXPECT_NEAR(p.x, s.position.x, 1e-4);
        EXPECT_NEAR(p.y, s.position.y, 1e-4);
        EXPECT_EQ(p.z, s.position.z);
        EXPECT_NEAR(hand->transform().localScale().x, s.scaleX, 1e-4);
        EXPECT_NEAR(hand->transform().localScale().y, s.scaleY, 1e-4);
        EXPECT_EQ(hand->transform().localScale().z, 1);
        EXPECT_NEAR(finger->transform().localRotation(), s.rotation, 1e-4);
        EXPECT_NEAR(bindings.alpha["hand"], s.alpha, 1e-4);
    }
    EXPECT_FALSE(animator->isPlaying());
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 1);
}

TEST_F(AnimatorTest, StepKeysSwitchSpritesAndActivationAtTheirTimes) {
    Use(AnimationClipBuilder("tap")
            .Sprite("hand", {{0, {nullptr, "ui/hand_open"}}, {0.5f, {nullptr, "ui/hand_tap"}}})
            .Active("hand/finger", {{0, false}, {0.5f, true}, {0.75f, false}})
            .Length(1)
            .Build());
    Show();
    EXPECT_EQ(bindings.sprites, (std::vector<std::string>{"hand=ui/hand_open"}));
    EXPECT_FALSE(finger->activeSelf());
    world.Step(0.25f);
    EXPECT_EQ(bindings.sprites.size(), 1u);  // sent when the key changes, not every frame
    // Quarter steps add up exactly in binary floating point, so the clip stands at 0.5 and the
    // keys at that time already apply.
    world.Step(0.25f);
    EXPECT_EQ(bindings.sprites,
              (std::vector<std::string>{"hand=ui/hand_open", "hand=ui/hand_tap"}));
    EXPECT_TRUE(finger->activeSelf());
    world.Step(0.25f);
    EXPECT_FALSE(finger->activeSelf());
}

// Reaching the end of a looping clip sends the events at the end and those at time 0 of the next
// pass in the same frame. Eight steps of 0.25 cover two passes, hence two full sets and a third
// start; 2.5 seconds reach the middle of the third pass, hence eight events.
TEST_F(AnimatorTest, EventsFireOncePerPass) {
    struct Case {
        const char* name;
        bool loop;
        float speed;
        std::vector<float> steps;
        // Counted after steps[0] alone: at double speed 0.25 seconds advance the clip to 0.5, so
        // start and mid have both fired.
        std::size_t afterFirstStep;
        std::vector<std::string> fired;
        bool stillPlaying;
    } cases[] = {
        {"small steps",
         false,
         1,
         {0.25f, 0.25f, 0.25f, 0.25f, 0.25f},
         1,
         {"start", "mid", "end"},
         false},
        {"no time passes yet", false, 1, {0}, 1, {"start"}, true},
        {"one long frame over all", false, 1, {2}, 3, {"start", "mid", "end"}, false},
        {"a frame spanning two events", false, 1, {0.1f, 1}, 1, {"start", "mid", "end"}, false},
        {"double speed", false, 2, {0.25f, 0.25f}, 2, {"start", "mid", "end"}, false},
        {"looping",
         true,
         1,
         {0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f},
         1,
         {"start", "mid", "end", "start", "mid", "end", "start"},
         true},
        {"looping, one frame over two loops",
         true,
         1,
         {2.5f},
         8,
         {"start", "mid", "end", "start", "mid", "end", "start", "mid"},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Hiding the object first makes the Show below a fresh start at time 0.
        root->SetActive(false);
        recorder->names.clear();
        // Each round adds another clip named "events". The looping rounds pass only if it takes
        // the place of the earlier clip of that name.
        Use(EventClip(c.loop));
        animator->speed = c.speed;
        Show();
        EXPECT_TRUE(recorder->names.empty());  // nothing is sent before the first frame
        world.Step(c.steps[0]);
        EXPECT_EQ(recorder->names.size(), c.afterFirstStep);
        Steps(std::vector<float>(c.steps.begin() + 1, c.steps.end()));
        EXPECT_EQ(recorder->names, c.fired);
        EXPECT_EQ(animator->isPlaying(), c.stillPlaying);
    }
}

TEST_F(AnimatorTest, OnlyReceiversOnTheAnimatedObjectGetEvents) {
    auto* second = root->AddComponent<Recorder>();
    auto* onChild = hand->AddComponent<Recorder>();
    Use(EventClip(false));
    Show();
    // One frame past the end of the one-second clip sends all three events. Both recorders on the
    // object get them, the one on the child gets none.
    world.Step(2);
    EXPECT_EQ(second->names, recorder->names);
    EXPECT_EQ(recorder->names.size(), 3u);
    EXPECT_TRUE(onChild->names.empty());
}

// Switching off by either route freezes the pose; switching on again starts over instead of
// resuming. Three steps of 0.2 move x to 60, one more while off changes nothing, and after the
// restart a step of 0.2 gives 20.
TEST_F(AnimatorTest, DisablingStopsAndEnablingRestartsFromTheStart) {
    Use(AnimationClipBuilder("slide")
            .Position("", {{0, {0, 0}}, {1, {100, 0}}})
            .Event(0, "start")
            .Build());
    struct Toggle {
        const char* name;
        std::function<void(bool)> set;
    } toggles[] = {
        {"animator enabled", [&](bool on) { animator->SetEnabled(on); }},
        {"object active", [&](bool on) { root->SetActive(on); }},
    };
    for (const auto& toggle : toggles) {
        SCOPED_TRACE(toggle.name);
        root->SetActive(false);
        recorder->names.clear();
        Show();
        Steps({0.2f, 0.2f, 0.2f});
        EXPECT_NEAR(root->transform().localPosition().x, 60, 1e-3);
        toggle.set(false);
        EXPECT_FALSE(animator->isPlaying());
        world.Step(0.2f);
        EXPECT_NEAR(root->transform().localPosition().x, 60, 1e-3);  // the pose stays
        toggle.set(true);
        EXPECT_TRUE(animator->isPlaying());
        EXPECT_EQ(animator->time(), 0);
        // The first pose is applied on enabling, without waiting for a step.
        EXPECT_EQ(root->transform().localPosition().x, 0);
        world.Step(0.2f);
        EXPECT_NEAR(root->transform().localPosition().x, 20, 1e-3);
        EXPECT_EQ(recorder->names, (std::vector<std::string>{"start", "start"}));
    }
}

// A single step of 2 seconds crosses all the events, and "mid" and "mid too" share the time 0.5.
// Once the action has run in "mid", neither the event at the same time nor the later "end" may be
// sent in that frame.
TEST_F(AnimatorTest, ReceiverMaySwitchEverythingOffInTheMiddleOfAFrame) {
    Use(AnimationClipBuilder("events")
            .Length(1)
            .Event(0, "start")
            .Event(0.5f, "mid")
            .Event(0.5f, "mid too")
            .Event(1, "end")
            .Build());
    // The destroying case has to stay last, because the objects that the other cases use are gone
    // afterwards and the loop ends there.
    struct Case {
        const char* name;
        std::function<void()> action;
        bool objectSurvives;
    } cases[] = {
        {"disables the animator", [&] { animator->SetEnabled(false); }, true},
        {"hides the object", [&] { root->SetActive(false); }, true},
        {"stops the animator", [&] { animator->Stop(); }, true},
        {"destroys the object", [&] { world.Destroy(root); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        recorder->onEvent = [&](std::string_view name) {
            if (name == "mid") c.action();
        };
        Show();
        world.Step(2);
        if (!c.objectSurvives) {
            EXPECT_EQ(world.Find("cloud"), nullptr);
            world.Step(1);  // the system must not touch the destroyed animator
            break;
        }
        EXPECT_EQ(recorder->names, (std::vector<std::string>{"start", "mid"}));
        EXPECT_FALSE(animator->isPlaying());
        world.Step(1);
        EXPECT_EQ(recorder->names.size(), 2u);
        recorder->onEvent = nullptr;
        recorder->names.clear();
        // Hiding comes before enabling so that playback waits for the next Show; the first case
        // left the animator disabled.
        root->SetActive(false);
        animator->SetEnabled(true);
    }
}

// Play inside a receiver abandons the running frame: the step of 0.75 stops at "mid", and the
// remaining quarter second is not carried into the new pass. The new "start" is sent with the next
// step.
TEST_F(AnimatorTest, ReceiverThatRestartsTheClipDropsTheRestOfTheFrame) {
    Use(EventClip(false));
    bool restarted = false;
    recorder->onEvent = [&](std::string_view name) {
        // The flag lets only the first "mid" restart the clip; without it the next pass would
        // restart at "mid" again and not reach its end.
        if (name == "mid" && !restarted) {
            restarted = true;
            animator->Play("events");
        }
    };
    Show();
    world.Step(0.75f);
    EXPECT_EQ(recorder->names, (std::vector<std::string>{"start", "mid"}));
    EXPECT_EQ(animator->time(), 0);
    world.Step(2);
    EXPECT_EQ(recorder->names, (std::vector<std::string>{"start", "mid", "start", "mid", "end"}));
}

// The cloud transition: the screen enables its animator and activates itself; the
// animation reports full cover and its end, where the screen switches itself off again.
class CloudScreen : public Component, public AnimationEventReceiver {
  public:
    int fullOverlays = 0, ends = 0;
    void Show() {
        GetComponent<Animator>()->SetEnabled(true);
        gameObject().SetActive(true);
    }
    void OnAnimationEvent(std::string_view name) override {
        if (name == "OnCloudFullOverlay") ++fullOverlays;
        if (name == "OnCloudEnd") {
            ++ends;
            GetComponent<Animator>()->SetEnabled(false);
            gameObject().SetActive(false);
        }
    }
};

TEST_F(AnimatorTest, CloudTransitionRunsFromItsBeginningEveryTime) {
    GameObject* screen = world.CreateObject("UICloudPanel", nullptr, false);
    auto* ani = screen->AddComponent<Animator>();
    ani->SetEnabled(false);
    ani->AddClip(AnimationClipBuilder("cloud")
                     .Scale("", {{0, {0, 0}}, {0.5f, {1, 1}}, {1, {0, 0}}})
                     .Event(0.5f, "OnCloudFullOverlay")
                     .Event(1, "OnCloudEnd")
                     .Build());
    auto* cloud = screen->AddComponent<CloudScreen>();
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        cloud->Show();
        EXPECT_TRUE(ani->isPlaying());
        EXPECT_EQ(screen->transform().localScale().x, 0);
        // Thirty steps of 1/20 are 1.5 seconds, half a second longer than the clip, so a replay
        // after the screen has switched itself off would show in the counts.
        for (int i = 0; i < 30; ++i) world.Step(1.f / 20);
        EXPECT_EQ(cloud->fullOverlays, round);
        EXPECT_EQ(cloud->ends, round);
        EXPECT_FALSE(screen->activeSelf());
        EXPECT_FALSE(ani->enabled());
    }
}

TEST_F(AnimatorTest, ClipsAreChosenByName) {
    Use(AnimationClipBuilder("idle").Rotation("", {{0, 10}}).Build());
    Use(AnimationClipBuilder("spin").Rotation("", {{0, 0}, {1, 360}}).Length(1).Loop().Build());
    Show();
    // No clip was chosen, so the first one added plays.
    EXPECT_EQ(animator->currentClip()->name, "idle");
    EXPECT_EQ(root->transform().localRotation(), 10);

    animator->Play("spin", 0.25f);
    EXPECT_NEAR(root->transform().localRotation(), 90, 1e-4);
    world.Step(1);  // a whole loop later it stands where it was
    EXPECT_NEAR(animator->normalizedTime(), 0.25f, 1e-5);
    EXPECT_TRUE(animator->isPlaying());
    animator->SetNormalizedTime(0.5f);
    EXPECT_NEAR(root->transform().localRotation(), 180, 1e-4);

    // An unknown name is logged and leaves the current clip in place.
    LogCapture log;
    animator->Play("dance");
    EXPECT_TRUE(log.HasError("dance"));
    EXPECT_EQ(animator->currentClip()->name, "spin");

    // Enabling starts the default clip at time 0, so the halfway position set above is lost.
    animator->SetDefaultClip("spin");
    root->SetActive(false);
    root->SetActive(true);
    EXPECT_EQ(animator->currentClip()->name, "spin");
    EXPECT_EQ(animator->time(), 0);
}

TEST_F(AnimatorTest, TracksForMissingObjectsAreReportedOnceAndSkipped) {
    Use(AnimationClipBuilder("ghost")
            .Position("ghost", {{0, {1, 1}}})
            .Position("hand", {{0, {3, 4}}})
            .Build());
    LogCapture log;
    Show();
    // The missing object is met again on the second show, yet the log still holds one error. The
    // clip's other track is applied as usual.
    root->SetActive(false);
    Show();
    ASSERT_EQ(log.errors().size(), 1u);
    EXPECT_TRUE(log.HasError("'ghost'")) << log.errors()[0];
    EXPECT_EQ(hand->transform().localPosition(), Vec3(3, 4, 0));
}

TEST_F(AnimatorTest, AnimatedObjectDestroyedElsewhereIsSkipped) {
    Use(AnimationClipBuilder("wave").Position("hand/finger", {{0, {0, 0}}, {1, {10, 0}}}).Build());
    Show();
    // The finger existed when the clip started and is destroyed between frames. Its track is then
    // skipped while time runs on, so the clip still ends after one second.
    world.Destroy(finger);
    world.Step(0.5f);
    world.Step(0.5f);
    EXPECT_EQ(root->Find("hand/finger"), nullptr);
    EXPECT_FALSE(animator->isPlaying());
}

}  // namespace
}  // namespace qw
