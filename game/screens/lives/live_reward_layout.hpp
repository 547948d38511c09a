#pragma once
// The lives refill screen's layout: the big heart with the number of lives; while a life is
// missing, the time to the next one and the two offers (all lives for 1000 coins, one life for
// a rewarded ad); while full, a word that says so. The coin balance at the top.
namespace qw {
class GameObject;
}

namespace qw::game {

class UILiveRewardPanel;

// The refill screen as the last child of parent, hidden.
UILiveRewardPanel* BuildLiveRewardScreen(GameObject& parent);

}  // namespace qw::game
