#include "game/screens/in_level/in_level_layout.hpp"

#include "engine/animation/animation_clip_builder.hpp"
#include "engine/animation/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/effects/sound_hooks.hpp"
#include "game/level/hint_button.hpp"
#include "game/tutorial/tutorial_layout.hpp"
#include "game/widgets/widgets.hpp"

namespace qw::game {

namespace {

constexpr Vec2 kPausePosition{40, -40};  // its top-left corner, from the canvas's
constexpr Vec2 kHintPosition{-40, 60};   // its box's bottom-right corner, from the canvas's
constexpr Vec2 kHintBoxSize{200, 200};
constexpr Vec2 kAdBadgePosition{6, 6};  // over the hint button's top-right corner
constexpr Vec2 kAdBadgeSize{80, 80};
constexpr Vec2 kRoundFace{160, 160};  // the round buttons' faces
// The extra-time offer on the right of the top bar, clear of the clock and of the pictures.
constexpr Vec2 kAdTimePosition{-22, -16};  // its top-right corner, from the canvas's
constexpr Vec2 kAdTimeSize{330, 112};

// A corner-anchored box's position from its corner, as PlacedBox takes it.
Vec2 FromCorner(const Rect& r, Vec2 corner) {
    const float x = corner.x > 0 ? r.x + r.w - kCanvasSize.x : r.x;
    const float y = corner.y > 0 ? r.y + r.h - kCanvasSize.y : r.y;
    return {x, y};
}

// The offer's call for attention: a heartbeat of the button and the glow turning behind it.
std::shared_ptr<const AnimationClip> AdTimeClip() {
    return AnimationClipBuilder("attention")
        .Loop()
        .Length(1.2f)
        .Scale("buttonAdTime",
               {{0, {1, 1}},
                {0.15f, {1.08f, 1.08f}},
                {0.3f, {1, 1}},
                {0.45f, {1.05f, 1.05f}},
                {0.6f, {1, 1}},
                {1.2f, {1, 1}}},
               Interpolation::Curve)
        .Rotation("glow", {{0, 0}, {1.2f, -90}})
        .Build();
}

// adTimeAni, hidden, with its button inside: the offer is there only while time is short.
void BuildAdTimeOffer(GameObject& root, UIGamePanel& panel, const Rect& place) {
    GameObject* attention =
        PlacedBox(root, "adTimeAni", {1, 1}, FromCorner(place, {1, 1}), SizeOf(place));
    GameObject* glow = Child(*attention, "glow", {0, 0}, {360, 360});
    Decor(*glow, Art(root, "ui/glow"), Color::Rgb(0xffd98a));
    Button* button = WithClickSound(TextButton(*attention, "buttonAdTime", {0.5f, 0.5f}, {0, 0},
                                               SizeOf(place), "ui/button_orange", "+60 SEC", 46));
    // The label makes room on its left for the video badge.
    if (GameObject* label = button->gameObject().Find("label"))
        label->GetComponent<RectTransform>()->SetAnchoredPosition({36, 4});
    GameObject* badge = Child(button->gameObject(), "adBadge", {-106, 4}, {78, 78});
    Decor(*badge, Art(root, "ui/icon_ad"));
    attention->AddComponent<Animator>()->AddClip(AdTimeClip());
    attention->SetActive(false);
    panel.adTimeAni = attention;
    panel.buttonAdTime = button;
}

}  // namespace

InLevelPlaces InLevelLayout() {
    InLevelPlaces p;
    p.pause = {kPausePosition.x, kCanvasSize.y + kPausePosition.y - kRoundFace.y, kRoundFace.x,
               kRoundFace.y};
    p.hintBox = {kCanvasSize.x + kHintPosition.x - kHintBoxSize.x, kHintPosition.y, kHintBoxSize.x,
                 kHintBoxSize.y};
    p.hintFace = {p.hintBox.x + (p.hintBox.w - kRoundFace.x) / 2,
                  p.hintBox.y + (p.hintBox.h - kRoundFace.y) / 2, kRoundFace.x, kRoundFace.y};
    p.adBadge = {p.hintBox.x + p.hintBox.w + kAdBadgePosition.x - kAdBadgeSize.x,
                 p.hintBox.y + p.hintBox.h + kAdBadgePosition.y - kAdBadgeSize.y, kAdBadgeSize.x,
                 kAdBadgeSize.y};
    p.adTime = {kCanvasSize.x + kAdTimePosition.x - kAdTimeSize.x,
                kCanvasSize.y + kAdTimePosition.y - kAdTimeSize.y, kAdTimeSize.x, kAdTimeSize.y};
    return p;
}

UIGamePanel* BuildGameScreen(GameObject& parent, const HintButtonBuilder& buildHintButton) {
    GameObject* root = Filling(parent, "UIGamePanel");
    auto* panel = root->AddComponent<UIGamePanel>();

    const InLevelPlaces places = InLevelLayout();
    panel->buttonPause = WithClickSound(RoundIconButton(*root, "buttonPause", {0, 1},
                                                        FromCorner(places.pause, {0, 1}),
                                                        "ui/button_round_blue", "ui/icon_pause"));

    GameObject* hint = PlacedBox(*root, "hint", {1, 0}, FromCorner(places.hintBox, {1, 0}),
                                 SizeOf(places.hintBox));
    if (buildHintButton) {
        buildHintButton(*hint);
        panel->buttonHint = hint->GetComponentInChildren<Button>(true);
        if (!panel->buttonHint)
            Log::Error("in-level screen: the hint button builder made no button under '" +
                       hint->Path() + "'");
    } else {
        panel->buttonHint = WithClickSound(RoundIconButton(
            *hint, "buttonHint", {0.5f, 0.5f}, {0, 0}, "ui/button_round_orange", "ui/icon_hint"));
    }
    // Tells that a hint costs a rewarded ad; hidden on the free tutorial level.
    panel->hintAdBadge = PlacedBox(*hint, "adBadge", {1, 1}, kAdBadgePosition, kAdBadgeSize);
    Decor(*panel->hintAdBadge, Art(*hint, "ui/icon_ad"));
    panel->hintAdBadge->SetActive(false);

    BuildAdTimeOffer(*root, *panel, places.adTime);
    // Last, so that its prompt lies over the hint button.
    panel->tutorial =
        BuildTutorial(*root, {{1, 0}, FromCorner(places.hintBox, {1, 0}), SizeOf(places.hintBox)},
                      hint->GetComponentInChildren<HintButon>(true), panel->buttonHint);
    return panel;
}

}  // namespace qw::game
