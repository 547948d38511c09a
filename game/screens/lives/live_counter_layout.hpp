#pragma once
// The lives counter as screens place it: a dark well with a heart at its left end holding the
// number of lives, and the time to the next life ("full" while full) beside it.
#include <string>

#include "engine/core/math.hpp"

namespace qw {
class GameObject;
}

namespace qw::game {

class PlayerLiveTextView;

inline constexpr Vec2 kLiveCounterSize{330, 96};

// Placed like PlacedBox (its pivot at position from the anchor).
PlayerLiveTextView* BuildLiveCounter(GameObject& parent, std::string name, Vec2 anchor,
                                     Vec2 position);

}  // namespace qw::game
