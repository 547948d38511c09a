#pragma once
// The coin pieces as screens place them: a counter (a dark well with the coin icon at its
// left end and the balance), and the reward view whose coins fly from a point of the screen
// into a counter.
#include <string>

#include "engine/core/math.hpp"

namespace qw {
class GameObject;
}

namespace qw::game {

class CollectCoinView;
class TextPlayerCoin;

inline constexpr Vec2 kCoinCounterSize{300, 96};

// A coin counter placed like PlacedBox (its pivot at position from the anchor).
TextPlayerCoin* BuildCoinCounter(GameObject& parent, std::string name, Vec2 anchor, Vec2 position);

// The reward view as the last child of screen (so the coins fly over everything on it), its
// coins leaving from `from` (measured from the screen's centre) for counter's icon. Hidden.
CollectCoinView* BuildCollectCoinView(GameObject& screen, TextPlayerCoin& counter, Vec2 from);

}  // namespace qw::game
