#pragma once
// The time's-up screen's layout: "TIME'S UP" and the give-up button.
namespace qw {
class GameObject;
}

namespace qw::game {

class UITimesUpPanel;

// The time's-up screen as the last child of parent, hidden.
UITimesUpPanel* BuildTimesUpScreen(GameObject& parent);

}  // namespace qw::game
