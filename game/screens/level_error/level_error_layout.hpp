#pragma once
// The unplayable level's screen: a dialog with a title, a line of explanation and the way on.
namespace qw {
class GameObject;
}

namespace qw::game {

class UILevelErrorPanel;

// The screen as the last child of parent, hidden.
UILevelErrorPanel* BuildLevelErrorScreen(GameObject& parent);

}  // namespace qw::game
