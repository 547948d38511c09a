#include "game/screens/in_level/in_level_layout.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/ui/button.hpp"
#include "game/effects/sound_hooks.hpp"
#include "game/widgets/widgets.hpp"

namespace qw::game {

namespace {

constexpr Vec2 kPausePosition{40, -40};  // its top-left corner, from the canvas's
constexpr Vec2 kHintPosition{-40, 60};   // its box's bottom-right corner, from the canvas's
constexpr Vec2 kHintBoxSize{200, 200};
constexpr Vec2 kAdBadgePosition{6, 6};  // over the hint button's top-right corner
constexpr Vec2 kAdBadgeSize{80, 80};
constexpr Vec2 kRoundFace{160, 160};  // the round buttons' faces

// A corner-anchored box's position from its corner, as PlacedBox takes it.
Vec2 FromCorner(const Rect& r, Vec2 corner) {
    const float x = corner.x > 0 ? r.x + r.w - kCanvasSize.x : r.x;
    const float y = corner.y > 0 ? r.y + r.h - kCanvasSize.y : r.y;
    return {x, y};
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
    return panel;
}

}  // namespace qw::game
