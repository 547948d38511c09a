#pragma once
// The ad loading screen's layout: the game dimmed behind a panel with a magnifier searching
// over the ad badge, the running "Loading" caption, and the close button that gives up.
namespace qw {
class GameObject;
}

namespace qw::game {

class UIAdLoadingPanel;

// The ad loading screen as the last child of parent, hidden.
UIAdLoadingPanel* BuildAdLoadingScreen(GameObject& parent);

}  // namespace qw::game
