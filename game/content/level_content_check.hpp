#pragma once
// Whether a level's content, as loaded from its template, can be played: both pictures with a
// sprite, at least one difference point, and every point on the picture. A level that fails is
// refused before it starts rather than played as an empty level that cannot be won.
#include <string>

#include "engine/core/math.hpp"

namespace qw {
class GameObject;
}

namespace qw::game {

// "" when the content can be played, else its first fault ("difference point 'cup' lies
// outside the 1040 x 780 picture, at (9000, 0)"). pictureSize is the size of the picture
// frame the points are placed in (a point's local position times 100, from its centre).
std::string CheckLevelContent(const GameObject& content, Vec2 pictureSize);

}  // namespace qw::game
