#pragma once
// The in-level screen's layout over the level: a pause button in the top-left corner and the
// hint button in the bottom-right one. The screen itself takes no taps; they reach the
// pictures below it.
#include <functional>

#include "game/screens/in_level/ui_game_panel.hpp"

namespace qw {
class GameObject;
}

namespace qw::game {

// Builds the hint button widget under the given parent (a box in the screen's corner).
using HintButtonBuilder = std::function<void(GameObject& parent)>;

// The in-level screen as the last child of parent, shown. Without buildHintButton the hint
// button is a plain round one with the hint icon.
UIGamePanel* BuildGameScreen(GameObject& parent, const HintButtonBuilder& buildHintButton);

}  // namespace qw::game
