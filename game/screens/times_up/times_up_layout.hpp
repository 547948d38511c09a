#pragma once
// The time's-up screen's layout: the stopwatch, one more minute for 200 coins or for a
// rewarded ad, the give-up button, and the coin balance.
namespace qw {
class GameObject;
}

namespace qw::game {

class UITimesUpPanel;

// The time's-up screen as the last child of parent, hidden.
UITimesUpPanel* BuildTimesUpScreen(GameObject& parent);

}  // namespace qw::game
