#pragma once
// The level-complete screen's layout: "LEVEL COMPLETE" and the next button.
namespace qw {
class GameObject;
}

namespace qw::game {

class UICompleteLevelPanel;

// The level-complete screen as the last child of parent, hidden.
UICompleteLevelPanel* BuildCompleteLevelScreen(GameObject& parent);

}  // namespace qw::game
