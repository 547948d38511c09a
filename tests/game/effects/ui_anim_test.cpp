// The self-running UI animation components on small objects of their own: their poses over
// time, what a hide and a later show do, and that the sequences die on hide.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "engine/animation/animator.hpp"
#include "engine/core/world.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/effects/ui_anim_arrow_button.hpp"
#include "game/effects/ui_anim_component.hpp"
#include "game/effects/ui_anim_hint_hand.hpp"
#include "game/effects/ui_anim_magnifier_shake.hpp"
#include "game/effects/ui_anim_move_pinch.hpp"
#include "game/effects/ui_anim_punch_scale.hpp"
#include "game/effects/ui_anim_self_destroy.hpp"
#include "game/effects/ui_anim_self_rotate.hpp"
#include "game/effects/ui_anim_text_loading.hpp"

namespace qw::game::test {
namespace {

constexpr float kDt = 0.05f;  // 0.2 s, the shortest step of these animations, is 4 frames
constexpr float kTol = 1e-3f;

void ExpectNear(Vec3 actual, Vec3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, kTol) << what;
    EXPECT_NEAR(actual.y, expected.y, kTol) << what;
    EXPECT_NEAR(actual.z, expected.z, kTol) << what;
}

// One object built inactive, so each test sets the fields before the creation hook runs.
class AniTest : public ::testing::Test {
  protected:
    // The pose is set before the component is added and while the object is still inactive, so a
    // component that remembers its rest pose at creation remembers this one.
    template <class T>
    T* Make(Vec3 position = {}, Vec3 scale = Vec3::One()) {
        obj->transform().SetLocalPosition(position);
        obj->transform().SetLocalScale(scale);
        return obj->AddComponent<T>();
    }
    // Steps the world to `seconds` since the object was first shown.
    void RunTo(float seconds) {
        // The half-frame margin absorbs rounding in the summed steps. For 0.2 s the loop steps at
        // 0.15 (0.175 is less than 0.2) and stops at 0.2, even if the sum came out slightly below
        // it; without the margin a fifth frame could slip in.
        while (elapsed + kDt / 2 < seconds) {
            world.Step(kDt);
            elapsed += kDt;
        }
    }
    Vec3 pos() const { return obj->transform().localPosition(); }
    Vec3 scale() const { return obj->transform().localScale(); }

    World world;
    GameObject* obj = world.CreateObject("ani", nullptr, false);
    // Counts the frames stepped through RunTo. A test that calls world.Step itself must add that
    // time here before it uses RunTo again, as the loading text test does.
    float elapsed = 0;
};

TEST_F(AniTest, ArrowNudgesTwiceRestsAndLoopsAndAHideMidNudgeRestartsFromRest) {
    auto* ani = Make<ArrowButtonAni>({100, 50, 0});
    ani->x = 10;
    obj->SetActive(true);
    // One cycle is four moves of 0.2 s and a rest, 2.3 s together. The second cycle therefore
    // peaks at 2.5 and the third, which starts at 4.6, peaks at 4.8.
    struct {
        float t, x;
    } samples[] = {{0.2f, 110}, {0.4f, 100}, {0.6f, 110}, {0.8f, 100}, {2.0f, 100},
                   {2.3f, 100}, {2.5f, 110}, {2.7f, 100}, {4.8f, 110}};
    for (const auto& s : samples) {
        RunTo(s.t);
        EXPECT_NEAR(pos().x, s.x, kTol) << "t=" << s.t;
        EXPECT_NEAR(pos().y, 50, kTol);
    }

    RunTo(4.9f);  // on the way back
    const float stoppedAt = pos().x;
    // Makes sure the hide really falls in the middle of a nudge; if the arrow were already at
    // rest, the check that it stays put would prove nothing.
    ASSERT_GT(stoppedAt, 101);
    obj->SetActive(false);
    RunTo(5.5f);
    EXPECT_NEAR(pos().x, stoppedAt, kTol) << "killed where it stood";
    EXPECT_EQ(Tweens::CountFor(ani), 0u);
    obj->SetActive(true);
    EXPECT_NEAR(pos().x, 100, kTol) << "back at rest at once";
    // Time now counts from the second show, so 0.2 s is the first peak of a fresh cycle and not a
    // point in the old one.
    world.Step(0.2f);
    EXPECT_NEAR(pos().x, 110, kTol);
}

TEST_F(AniTest, MovePinchWaitsUnseenThenSlidesInWithOvershootAndPulsesTwice) {
    auto* ani = Make<MovePinchAni>({20, 40, 0}, {2, 2, 1});
    // The offset is added to the rest position, so the slide starts at y = 40 - 300 = -260.
    ani->startOffset = {0, -300, 0};
    ani->delayTime = 0.5f;
    ani->endScaleShake = true;
    obj->SetActive(true);
    ExpectNear(pos(), {20, -260, 0}, "start pose");
    ExpectNear(scale(), {0, 0, 0}, "start pose");
    RunTo(0.45f);
    ExpectNear(scale(), {0, 0, 0}, "during the delay");
    ExpectNear(pos(), {20, -260, 0}, "during the delay");
    RunTo(0.6f);
    ExpectNear(scale(), {2, 2, 1}, "slide");
    EXPECT_GT(pos().y, 40) << "out-back passes the rest position";
    // The slide is over by 0.7 s and the pulses peak at 1.1 and 1.5 s. The factor multiplies the
    // rest scale, so a peak is 2 * 1.2 = 2.4 in x and y and 1.2 in z.
    struct {
        float t, s;  // times the rest scale
    } samples[] = {{0.7f, 1}, {0.9f, 1}, {1.1f, 1.2f}, {1.3f, 1}, {1.5f, 1.2f}, {1.7f, 1}, {3, 1}};
    for (const auto& s : samples) {
        RunTo(s.t);
        ExpectNear(pos(), {20, 40, 0}, "t=" + std::to_string(s.t));
        ExpectNear(scale(), Vec3{2, 2, 1} * s.s, "t=" + std::to_string(s.t));
    }
}

TEST_F(AniTest, PunchScaleHiddenMidPopEndsAtItsRestScaleAfterTheNextShow) {
    auto* ani = Make<PunchScaleAni>();
    obj->SetActive(true);
    RunTo(0.2f);
    ExpectNear(scale(), {1.2f, 1.2f, 1.2f}, "peak");
    RunTo(0.3f);
    const Vec3 stopped = scale();
    obj->SetActive(false);
    RunTo(1);
    ExpectNear(scale(), stopped, "killed where it stood");
    EXPECT_EQ(Tweens::CountFor(ani), 0u);

    // A scale that is neither the rest nor the peak. If the component took its rest scale afresh
    // on each show, the pop would end at 1.1 and the last check would fail.
    obj->transform().SetLocalScale({1.1f, 1.1f, 1.1f});
    obj->SetActive(true);
    world.Step(0.2f);
    ExpectNear(scale(), {1.2f, 1.2f, 1.2f}, "second peak");
    world.Step(0.2f);
    ExpectNear(scale(), {1, 1, 1}, "rest");
}

TEST_F(AniTest, HintHandSlidesToItsEndThenTaps) {
    auto* ani = Make<HintHandAni>();
    GameObject* hand = obj->AddChild("hand", false);
    // Placed away from both ends of the slide, so finding the hand at the origin after the show
    // proves that the component moved it there.
    hand->transform().SetLocalPosition({500, 500, 0});
    auto* tapping = hand->AddComponent<Animator>();
    GameObject* end = obj->AddChild("end");
    end->transform().SetLocalPosition({200, -100, 0});
    ani->tap = hand;
    ani->tapEnd = end;
    obj->SetActive(true);
    EXPECT_TRUE(hand->activeSelf());
    ExpectNear(hand->transform().localPosition(), {0, 0, 0}, "start");
    EXPECT_FALSE(tapping->enabled());
    RunTo(0.5f);
    EXPECT_FALSE(tapping->enabled()) << "no tapping while sliding";
    // One frame past 1.0 s, which leaves room for the animator to be switched on in the frame
    // after the hand lands.
    RunTo(1.0f + kDt);
    ExpectNear(hand->transform().localPosition(), {200, -100, 0}, "end");
    EXPECT_TRUE(tapping->enabled());

    obj->SetActive(false);
    EXPECT_EQ(Tweens::CountFor(ani), 0u);
    obj->SetActive(true);
    ExpectNear(hand->transform().localPosition(), {0, 0, 0}, "each show starts over");
    EXPECT_FALSE(tapping->enabled());
}

TEST_F(AniTest, MagnifierCirclesItsEllipseAndKeepsItsAngleAcrossAHide) {
    obj->AddComponent<RectTransform>();
    auto* ani = Make<MagnifierShakeAni>();
    auto anchored = [&] { return obj->GetComponent<RectTransform>()->anchoredPosition(); };
    // The field named time holds the angle in radians. The position is (30 cos, 20 sin - 30), so
    // angle 0 gives (30, -30) and a quarter turn gives (0, -10).
    struct {
        float angle;
        Vec2 at;
    } cases[] = {{0, {30, -30}}, {std::numbers::pi_v<float> / 2, {0, -10}}};
    for (const auto& c : cases) {
        ani->time = c.angle;
        // No frame is stepped before the checks, so the pose has to be applied by the show itself.
        obj->SetActive(true);
        EXPECT_NEAR(anchored().x, c.at.x, kTol) << c.angle;
        EXPECT_NEAR(anchored().y, c.at.y, kTol) << c.angle;
        obj->SetActive(false);
    }
    ani->time = 0;
    obj->SetActive(true);
    // The angle grows by 2 radians a second, so 0.25 s turns it from 0 to 0.5.
    world.Step(0.25f);
    EXPECT_NEAR(ani->time, 0.5f, 1e-6);
    EXPECT_NEAR(anchored().x, std::cos(0.5f) * 30, kTol);
    EXPECT_NEAR(anchored().y, std::sin(0.5f) * 20 - 30, kTol);
    obj->SetActive(false);
    world.Step(1);
    obj->SetActive(true);
    EXPECT_NEAR(ani->time, 0.5f, 1e-6) << "no turning while hidden, no reset on show";
    EXPECT_NEAR(anchored().x, std::cos(0.5f) * 30, kTol);
}

TEST_F(AniTest, SelfRotateTurnsBySpeedTimesFrameTimeWhileShown) {
    auto* ani = Make<SelfRotate>();
    ani->speed = {0, 0, -90};
    obj->SetActive(true);
    // Half a second at -90 degrees a second makes -45.
    RunTo(0.5f);
    ExpectNear(obj->transform().localEulerAngles(), {0, 0, -45}, "shown");
    obj->SetActive(false);
    world.Step(1);
    ExpectNear(obj->transform().localEulerAngles(), {0, 0, -45}, "hidden");
}

TEST_F(AniTest, LoadingTextRunsItsDotsEveryHalfSecondAlsoWhileHidden) {
    auto* label = obj->AddComponent<Text>();
    Make<TextLoadingAni>();
    obj->SetActive(true);
    world.Step(kDt);  // the first frame starts it
    elapsed = kDt;
    EXPECT_EQ(label->text, "Loading ");
    const char* texts[] = {"Loading ", "Loading .", "Loading . .", "Loading . . ."};
    // Samples fall midway between two changes, where a frame of drift cannot alter the text. The
    // index repeats every 2 s: 0.25 gives 0, 1.75 gives 3 and 2.25 gives 0 again.
    for (float t = 0.25f; t < 6; t += 0.5f) {
        // The samples from 4.25 s on, one whole cycle, are taken while the object is hidden.
        if (t > 4) obj->SetActive(false);
        RunTo(t);
        EXPECT_EQ(label->text, texts[static_cast<int>(std::fmod(t, 2.f) / 0.5f)]) << "t=" << t;
    }
}

TEST_F(AniTest, ScaleToPlaysOnAwakeWithItsLoopsAndEase) {
    auto* ani = Make<ScaleToAni>();
    ani->playOnAwake = true;
    ani->targetScale = 2;
    ani->time = 0.5f;
    ani->loopTime = -1;
    ani->loopType = LoopType::Yoyo;
    ani->ease = Ease::Linear;
    obj->SetActive(true);
    // A run lasts 0.5 s and every second one goes backwards, so whole seconds are back at 1. The
    // samples at 10 and 10.5 s show that a loop count of -1 keeps repeating.
    struct {
        float t, s;
    } samples[] = {{0.25f, 1.5f}, {0.5f, 2}, {1, 1}, {1.25f, 1.5f}, {10, 1}, {10.5f, 2}};
    for (const auto& s : samples) {
        RunTo(s.t);
        ExpectNear(scale(), {s.s, s.s, s.s}, "t=" + std::to_string(s.t));
    }
}

TEST_F(AniTest, ScaleToWaitsForPlayWithoutPlayOnAwake) {
    auto* ani = Make<ScaleToAni>();
    ani->targetScale = 3;
    ani->time = 0.5f;
    obj->SetActive(true);
    RunTo(1);
    ExpectNear(scale(), {1, 1, 1}, "not played");
    // The 0.5 s count from this call, made at 1 s, so the target is reached at 1.5 s.
    ani->Play();
    RunTo(1.5f);
    ExpectNear(scale(), {3, 3, 3}, "played once, default ease");
    RunTo(3);
    ExpectNear(scale(), {3, 3, 3}, "one run");
}

TEST_F(AniTest, SelfDestroyRemovesItsObjectAfterTheDelay) {
    auto* ani = Make<SelfDestroy>();
    ani->delay = 0.5f;
    obj->SetActive(true);
    // The handle turns false once the object is destroyed; the raw pointer must not be used after
    // that.
    const Handle<GameObject> handle(obj);
    ani->Destroy();
    // The two checks bracket the 0.5 s delay by one frame on either side.
    RunTo(0.45f);
    EXPECT_TRUE(handle);
    RunTo(0.55f);
    EXPECT_FALSE(handle);
}

}  // namespace
}  // namespace qw::game::test
