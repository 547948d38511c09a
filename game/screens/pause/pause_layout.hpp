#pragma once
// The pause screen's layout: the level dimmed behind a wooden panel under a "PAUSED" ribbon
// (the ribbon is the hidden five-tap area), the music and sound switches, a big resume button,
// and round home and rate-us buttons. The panel drops in when the screen opens (the dialogs' shared
// opening).
namespace qw {
class GameObject;
}

namespace qw::game {

class UIPausePanel;

// The pause screen as the last child of parent, hidden.
UIPausePanel* BuildPauseScreen(GameObject& parent);

}  // namespace qw::game
