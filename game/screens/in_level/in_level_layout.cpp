#include "game/screens/in_level/in_level_layout.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/ui/button.hpp"
#include "game/effects/sound_hooks.hpp"
#include "game/widgets/widgets.hpp"

namespace qw::game {

namespace {

constexpr Vec2 kPausePosition{40, -40};  // from the top-left corner
constexpr Vec2 kHintPosition{-40, 60};   // from the bottom-right corner
constexpr Vec2 kHintBoxSize{200, 200};
constexpr Vec2 kAdBadgePosition{6, 6};  // over the hint button's top-right corner
constexpr Vec2 kAdBadgeSize{80, 80};

}  // namespace

UIGamePanel* BuildGameScreen(GameObject& parent, const HintButtonBuilder& buildHintButton) {
    GameObject* root = Filling(parent, "UIGamePanel");
    auto* panel = root->AddComponent<UIGamePanel>();

    panel->buttonPause = WithClickSound(RoundIconButton(
        *root, "buttonPause", {0, 1}, kPausePosition, "ui/button_round_blue", "ui/icon_pause"));

    GameObject* hint = PlacedBox(*root, "hint", {1, 0}, kHintPosition, kHintBoxSize);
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
