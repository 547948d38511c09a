#pragma once
// The shop's layout: the coin balance, the offer of 50 coins for a rewarded ad, and the coins
// flying from the offer into the balance.
namespace qw {
class GameObject;
}

namespace qw::game {

class UIShopPanel;

// The shop as the last child of parent, hidden.
UIShopPanel* BuildShopScreen(GameObject& parent);

}  // namespace qw::game
