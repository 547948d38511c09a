#pragma once
// The lives-lost screen's layout: the big heart whose number drops from the old count to the
// new once the panel has popped in, the time to the next life, and the buttons back to the
// level list and to replay.
namespace qw {
class GameObject;
}

namespace qw::game {

class UILiveLostPanel;

// The lives-lost screen as the last child of parent, hidden.
UILiveLostPanel* BuildLiveLostScreen(GameObject& parent);

}  // namespace qw::game
