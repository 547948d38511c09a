#pragma once
// The punch shape: a hit towards `punch` that swings back and forth around the start with
// shrinking amplitude and settles exactly on the start at the end.
#include "engine/core/math.hpp"

namespace qw {

struct PunchShape {
    Vec3 punch;
    float duration = 1;    // seconds; with vibrato it sets the number of swings
    int vibrato = 10;      // swings per second (at least two swings in all)
    float elasticity = 1;  // 0..1: how far each swing goes past the start, against the hit
};

// The offset from the start value at linear progress t in [0, 1]: 0 at t 0 and t 1, punch
// at the end of the first swing. The swings grow longer as they shrink; each one eases out.
Vec3 PunchOffset(const PunchShape& shape, float t);

}  // namespace qw
