#pragma once
// The comic screen's layout: the comic on black, letterboxed to the clip's aspect ratio, and
// a skip button in the top-right corner.

namespace qw {
class GameObject;
}

namespace qw::game {

class UIComicPanel;

// The comic screen as the last child of parent, hidden.
UIComicPanel* BuildComicScreen(GameObject& parent);

}  // namespace qw::game
