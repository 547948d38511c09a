#pragma once
// The level-complete screen's layout: the level dimmed behind a wooden panel; the "YOU WIN!"
// ribbon over its top edge; the recap (the won picture in a frame, a ring on every
// difference); the caption and a row of stars, one per difference; the offer of 50 coins for a
// rewarded ad and the next button side by side; the coin counter at the top right while coins
// fly into it from the offer.
namespace qw {
class GameObject;
}

namespace qw::game {

class UICompleteLevelPanel;

// The level-complete screen as the last child of parent, hidden.
UICompleteLevelPanel* BuildCompleteLevelScreen(GameObject& parent);

}  // namespace qw::game
