#pragma once
// RectMask: clips the object's descendants to its rectangle, for drawing and for pointer
// events alike. The clip is the screen-aligned bounding box of the rectangle (exact while the
// mask is not rotated); masks inside masks clip to the overlap.
#include "engine/core/component.hpp"

namespace qw {

class RectMask : public Component {};

}  // namespace qw
