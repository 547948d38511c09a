#pragma once
// The in-level screen's layout over the level: a pause button in the top-left corner and the
// hint button in the bottom-right one. The screen itself takes no taps; they reach the
// pictures below it.
#include <functional>

#include "engine/core/math.hpp"
#include "game/screens/in_level/ui_game_panel.hpp"

namespace qw {
class GameObject;
}

namespace qw::game {

// Where the screen's controls sit on the 1080 x 1920 canvas (canvas units, origin bottom-left,
// y up): the pause button in the top-left corner, the hint button in the bottom-right one with
// its ad badge. The
// screen is built from these places, and what they cover of the pictures is published from
// them (hud_cover.hpp).
struct InLevelPlaces {
    Rect pause;     // the round pause button
    Rect hintBox;   // the box the hint button widget is built in
    Rect hintFace;  // the hint button's round face, centred in its box
    Rect adBadge;   // the badge over the hint button that tells a hint costs an ad
    Rect adTime;    // the extra-time offer's button, on the top bar; shown in the last 30 s
};
InLevelPlaces InLevelLayout();

// Builds the hint button widget under the given parent (a box in the screen's corner).
using HintButtonBuilder = std::function<void(GameObject& parent)>;

// The in-level screen as the last child of parent, shown. Without buildHintButton the hint
// button is a plain round one with the hint icon.
UIGamePanel* BuildGameScreen(GameObject& parent, const HintButtonBuilder& buildHintButton);

}  // namespace qw::game
