#pragma once
// The rate-us screen's layout: the ribbon dialog with its close button, the question, a row of
// five stars and the submit button beneath them.
namespace qw {
class GameObject;
}

namespace qw::game {

class UIRateUsPanel;

// The rate-us screen as the last child of parent, hidden.
UIRateUsPanel* BuildRateUsScreen(GameObject& parent);

}  // namespace qw::game
