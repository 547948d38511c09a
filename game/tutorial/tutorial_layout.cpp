#include "game/tutorial/tutorial_layout.hpp"

#include <memory>

#include "engine/animation/animation_clip_builder.hpp"
#include "engine/animation/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/effects/ui_anim_hint_hand.hpp"
#include "game/effects/ui_anim_move_pinch.hpp"
#include "game/level/hint_button.hpp"
#include "game/tutorial/tutorial_level1.hpp"
#include "game/tutorial/tutorial_views.hpp"
#include "game/widgets/widgets.hpp"

namespace qw::game {

namespace {

constexpr Vec2 kHandSize{240, 240};
// Where the fingertip rests and where it taps, from the difference's centre: at the edge of
// a hotspot, so the hand never covers the difference itself.
constexpr Vec2 kFingerRest{78, -78};
constexpr Vec2 kFingerTap{58, -58};
constexpr Vec2 kRippleSize{190, 190};
constexpr Vec2 kRingSize{210, 210};
constexpr Vec2 kPinchSize{250, 250};
constexpr Vec2 kPinchCentre{175, -95};  // beside the difference, its fingers towards it
constexpr float kTapCycle = 1.2f;

// The glove's tap: down towards the point, a ripple where it pressed, back up, a rest.
std::shared_ptr<const AnimationClip> TapClip() {
    return AnimationClipBuilder("tap")
        .Loop()
        .Length(kTapCycle)
        .Position("hand",
                  {{0, kFingerRest}, {0.25f, kFingerTap}, {0.45f, kFingerTap}, {0.7f, kFingerRest}},
                  Interpolation::Curve)
        .Scale("hand",
               {{0, {1, 1}}, {0.25f, {0.92f, 0.92f}}, {0.45f, {0.92f, 0.92f}}, {0.7f, {1, 1}}})
        .Scale("ripple", {{0, {0.55f, 0.55f}}, {0.25f, {0.55f, 0.55f}}, {0.9f, {1.15f, 1.15f}}})
        .Alpha("ripple", {{0, 0}, {0.25f, 0.95f}, {0.9f, 0}})
        .Build();
}

// The pinch: the fingers spread (the gesture grows) and fade, again and again.
std::shared_ptr<const AnimationClip> PinchClip() {
    return AnimationClipBuilder("pinch")
        .Loop()
        .Length(1.6f)
        .Scale("gesture", {{0, {0.78f, 0.78f}}, {0.2f, {0.78f, 0.78f}}, {1.1f, {1.08f, 1.08f}}},
               Interpolation::Curve)
        .Position("gesture",
                  {{0, kPinchCentre + Vec2{22, -14}},
                   {0.2f, kPinchCentre + Vec2{22, -14}},
                   {1.1f, kPinchCentre}},
                  Interpolation::Curve)
        .Alpha("gesture", {{0, 0.5f}, {0.2f, 1}, {1.3f, 1}, {1.6f, 0.5f}})
        .Scale("ring", {{0, {0.94f, 0.94f}}, {0.8f, {1.06f, 1.06f}}, {1.6f, {0.94f, 0.94f}}},
               Interpolation::Curve)
        .Rotation("ring", {{0, 0}, {1.6f, -30}})
        .Build();
}

// The hint prompt's glove (a left hand: mirrored) taps where it stands.
std::shared_ptr<const AnimationClip> PressClip() {
    return AnimationClipBuilder("press")
        .Loop()
        .Length(0.9f)
        .Scale("", {{0, {-1, 1}}, {0.2f, {-0.86f, 0.86f}}, {0.4f, {-1, 1}}}, Interpolation::Curve)
        .Build();
}

RectTransform& GuideRoot(GameObject& root) {
    auto* rt = root.AddComponent<RectTransform>();
    rt->SetSizeDelta({0, 0});
    return *rt;
}

// The tapping glove with its ripple, under parent, as "tapAni".
GameObject* BuildTapAnimation(GameObject& parent, bool active) {
    GameObject* tap = Child(parent, "tapAni", {0, 0}, {0, 0}, false);
    Decor(*Child(*tap, "ripple", {0, 0}, kRippleSize), Art(parent, "ui/tap_ring"),
          Color{1, 1, 1, 0});
    Decor(*Child(*tap, "hand", kFingerRest, kHandSize), Art(parent, "ui/hand_point"));
    auto* animator = tap->AddComponent<Animator>();
    animator->AddClip(TapClip());
    tap->SetActive(active);
    return tap;
}

// A guide facing the middle of its picture: the parts drawn beside the point go in "pose".
GameObject* BuildPose(GameObject& root) {
    GameObject* pose = Child(root, "pose", {0, 0}, {0, 0});
    auto* side = root.AddComponent<TutorialGuideSide>();
    side->pose = pose;
    return pose;
}

}  // namespace

Template MakeTutorialTapViewTemplate() {
    return Template("TutorialTapView", [](GameObject& root) {
        GuideRoot(root);
        GameObject* pose = BuildPose(root);
        auto* view = root.AddComponent<TutorialTapView>();
        view->tapAni = BuildTapAnimation(*pose, true);
    });
}

Template MakeTutorialScaleViewTemplate() {
    return Template("TutorialScaleView", [](GameObject& root) {
        GuideRoot(root);
        GameObject* pose = BuildPose(root);
        auto* view = root.AddComponent<TutorialScaleView>();
        // Off in the template: the tutorial switches it on for picture B's copy only.
        GameObject* scale = Child(*pose, "scaleAni", {0, 0}, {0, 0}, false);
        // A ring breathing round the difference shows where to zoom; the gesture beside it.
        Decor(*Child(*scale, "ring", {0, 0}, kRingSize), Art(root, "ui/guide_ring"));
        Decor(*Child(*scale, "gesture", kPinchCentre, kPinchSize), Art(root, "ui/pinch"),
              Color{1, 1, 1, 0.5f});
        scale->AddComponent<Animator>()->AddClip(PinchClip());
        view->scaleAni = scale;
        view->tapAni = BuildTapAnimation(*pose, false);
    });
}

TutorialLevel1* BuildTutorial(GameObject& screenRoot, const HintButtonPlace& place,
                              HintButon* hintButton, Button* button) {
    GameObject* root = Filling(screenRoot, "tutorial", false);
    auto* tutorial = root->AddComponent<TutorialLevel1>();
    tutorial->pTapView = MakeTutorialTapViewTemplate();
    tutorial->pScaleview = MakeTutorialScaleViewTemplate();
    tutorial->hintButton = hintButton;

    // The prompt over the tray, left of the hint button in the bottom-right corner.
    GameObject* prompt = Filling(*root, "hint", false);
    tutorial->hint = prompt;
    GameObject* tag = PlacedBox(*prompt, "tag", {1, 0}, {-228, 20}, {660, 156});
    AddImage(*tag, "ui/panel", Image::Type::Sliced);
    Label(*FillingShifted(*tag, "text", {0, 6}), kHintPromptText, 36, kInk);
    auto* pop = tag->AddComponent<MovePinchAni>();
    pop->startOffset = {-60, 0, 0};
    pop->duration = 0.35f;
    pop->endScaleShake = true;
    if (button) {
        auto* listener = tag->AddComponent<TutorialClickListener>();
        listener->forward = &button->gameObject();
    }

    // The glove starts at the tag's end and slides onto the button, then taps it: its box
    // stands where the button's does, so the glove's way is measured from the button.
    GameObject* atButton = PlacedBox(*prompt, "atButton", place.anchor, place.position, place.size);
    constexpr Vec2 kStart{-190, -20};  // from the button's centre
    constexpr Vec2 kPress{-34, -34};   // the fingertip on the button, its icon still in sight
    GameObject* hand = Child(*atButton, "hand", kStart, {0, 0});
    GameObject* glove = Child(*hand, "glove", {0, 0}, kHandSize);
    Decor(*glove, Art(*root, "ui/hand_point"));
    glove->transform().SetLocalScale({-1, 1, 1});  // a left hand, coming from the tag
    glove->AddComponent<Animator>()->AddClip(PressClip());
    Child(*hand, "tapEnd", kPress - kStart, {0, 0});
    auto* slide = hand->AddComponent<HintHandAni>();
    slide->tap = glove;
    slide->tapEnd = hand->Find("tapEnd");
    return tutorial;
}

}  // namespace qw::game
