#pragma once
// The quit confirmation's layout: the level dimmed behind a panel under a "QUIT LEVEL?" ribbon,
// a big heart marked -1 and the warning that quitting costs a life, a close button in the
// panel's corner, and the quit and play-on buttons. The panel drops in when the screen opens (the
// dialogs' shared opening).
namespace qw {
class GameObject;
}

namespace qw::game {

class UIQuitPanel;

// The quit screen as the last child of parent, hidden.
UIQuitPanel* BuildQuitScreen(GameObject& parent);

}  // namespace qw::game
