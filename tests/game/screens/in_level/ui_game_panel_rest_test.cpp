// The frame animations over a level rest while the level waits behind another screen: the
// tutorial's guides on the pictures, its prompt and the hint button's tip stand still where
// they were and go on from there when the level comes back. The tutorial's own pause (its
// prompt at the hint button) is no such wait: everything keeps moving.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/animation/animator.hpp"
#include "engine/core/transform.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "game/level/hint_button.hpp"
#include "game/level/level.hpp"
#include "game/level/picture_area.hpp"
#include "game/screens/in_level/ui_game_panel.hpp"
#include "game/screens/pause/ui_pause_panel.hpp"
#include "game/tutorial/tutorial_level1.hpp"
#include "game/tutorial/tutorial_views.hpp"
#include "tests/game/app/main_scene_fixture.hpp"

namespace qw::game::test {
namespace {

// The first level under its tutorial, the tap guide on show on picture B and the hint
// button's tip running.
struct GuidedScene : MainScene {
    Level* level = nullptr;
    HintButon* tip = nullptr;

    GuidedScene() {
        WriteLevelContent(assets, 1, 1,
                          {{"照片", 3.6f, 0.7f}, {"台灯", -2.2f, -0.2f}, {"书本", 0.3f, 0.7f}});
        level = Started();
        tip = Screen<UIGamePanel>().gameObject().GetComponentInChildren<HintButon>(true);
        if (tip) tip->PlayTip();
        Run(0.3f);
    }
    // The tapping hand of the guide on show, on picture B.
    Animator* GuideHand() const {
        auto* view = level->areaB->tops->GetComponentInChildren<TutorialTapView>();
        GameObject* hand = view ? view->tapAni.get() : nullptr;
        return hand ? hand->GetComponent<Animator>() : nullptr;
    }
    // The glove of the tutorial's prompt at the hint button.
    Animator* PromptGlove() const {
        GameObject* prompt = Screen<UIGamePanel>().tutorial->hint.get();
        return prompt ? prompt->GetComponentInChildren<Animator>() : nullptr;
    }
    void Find(int i) {
        const Vec2 at = level->areaA->GetPointArea(level->difPointList[static_cast<std::size_t>(i)])
                            ->transform()
                            .position()
                            .xy();
        Frame([&](Input& in) { in.TouchDown(0, at); });
        Frame([&](Input& in) { in.TouchUp(0, at); });
        Run(0.6f);  // the zoom reset, then the next guide or the prompt
    }
};

// Where an animation stands: its clip time and the pose it put on its object's first child.
struct Pose {
    float time;
    Vec3 position;
    Vec3 scale;
    float rotation;
};

Pose PoseOf(const Animator& animator) {
    const GameObject& o = animator.gameObject();
    const Transform& t = o.childCount() > 0 ? o.child(0)->transform() : o.transform();
    return {animator.time(), t.localPosition(), t.localScale(), t.localRotation()};
}

// How far a looping clip stands from where it would be dt seconds after from, round its loop.
float GapFrom(const Animator& animator, float from, float dt) {
    const float length = animator.currentClip()->length;
    const float gap = std::abs(animator.time() - std::fmod(from + dt, length));
    return std::min(gap, length - gap);
}

void ExpectSamePose(const Pose& was, const Pose& now, const std::string& what) {
    EXPECT_EQ(now.time, was.time) << what;
    EXPECT_EQ(now.position.x, was.position.x) << what;
    EXPECT_EQ(now.position.y, was.position.y) << what;
    EXPECT_EQ(now.scale.x, was.scale.x) << what;
    EXPECT_EQ(now.rotation, was.rotation) << what;
}

TEST(InLevelScreenRest, TheGuideAndTheHintTipRestBehindThePauseScreenAndGoOnFromWhereTheyStood) {
    GuidedScene s;
    ASSERT_NE(s.level, nullptr);
    ASSERT_NE(s.tip, nullptr);
    Animator* hand = s.GuideHand();
    ASSERT_NE(hand, nullptr);
    Animator* tipAni = s.tip->hintAni;
    ASSERT_NE(tipAni, nullptr);
    ASSERT_TRUE(tipAni->isPlaying());

    s.Tap(s.Screen<UIGamePanel>().buttonPause);
    ASSERT_TRUE(s.Shown<UIPausePanel>());
    ASSERT_EQ(s.level->state, GameState::Pause);
    const Pose handHeld = PoseOf(*hand);
    const Pose tipHeld = PoseOf(*tipAni);
    const Vec3 glow = s.tip->imageLight->transform().localScale();
    s.Run(1.3f);  // more than one turn of either clip
    ExpectSamePose(handHeld, PoseOf(*hand), "the guide's hand behind the pause screen");
    ExpectSamePose(tipHeld, PoseOf(*tipAni), "the hint button behind the pause screen");
    EXPECT_EQ(s.tip->imageLight->transform().localScale().x, glow.x) << "the glow breathes not";
    EXPECT_TRUE(s.tip->isPlaying) << "the tip rests, it is not stopped";

    s.Tap(s.Screen<UIPausePanel>().buttonPlay);
    ASSERT_EQ(s.level->state, GameState::Playing);
    s.Run(0.25f);
    // From where they stood, not from the start of their clips: about a quarter second on.
    const float kFrames = 3 * kDt;
    EXPECT_LT(GapFrom(*hand, handHeld.time, 0.25f), kFrames);
    EXPECT_LT(GapFrom(*tipAni, tipHeld.time, 0.25f), kFrames);
    EXPECT_EQ(hand->speed, 1);
    EXPECT_EQ(tipAni->speed, 1);
}

TEST(InLevelScreenRest, TheTutorialsOwnPauseKeepsItsPromptAndTheHintTipMoving) {
    GuidedScene s;
    ASSERT_NE(s.level, nullptr);
    s.Find(2);  // the books, then the lamp: two finds bring the prompt and stop the clock
    s.Find(1);
    ASSERT_EQ(s.level->state, GameState::Pause);
    ASSERT_TRUE(s.Screen<UIGamePanel>().tutorial->hint->activeSelf());
    s.Run(1.2f);  // the glove's slide to the button, then its taps
    struct Moving {
        const char* what;
        Animator* animator;
    } moving[] = {{"the prompt's glove", s.PromptGlove()},
                  {"the hint button's tip", s.tip->hintAni},
                  {"the tap guide's hand", s.GuideHand()}};
    for (const Moving& m : moving) {
        ASSERT_NE(m.animator, nullptr) << m.what;
        const float was = m.animator->time();
        s.Run(0.2f);
        EXPECT_NE(m.animator->time(), was) << m.what;
    }

    // The pause screen over the prompt holds it too, and lets it go again.
    s.Tap(s.Screen<UIGamePanel>().buttonPause);
    ASSERT_TRUE(s.Shown<UIPausePanel>());
    Animator* glove = s.PromptGlove();
    const float held = glove->time();
    s.Run(0.5f);
    EXPECT_EQ(glove->time(), held);
    s.Screen<UIPausePanel>().Hide();
    s.Run(0.2f);
    EXPECT_NE(glove->time(), held) << "the level's own pause again: the glove goes on";
}

}  // namespace
}  // namespace qw::game::test
