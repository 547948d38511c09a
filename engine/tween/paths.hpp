#pragma once
// Offset paths for relative moves: offset(p) for the eased progress p in [0, 1], measured
// from where the move starts. A relative move applies the change of its path since its last
// step, so several of them on one object add up.
#include <functional>

#include "engine/core/math.hpp"
#include "engine/tween/curve.hpp"

namespace qw {

using OffsetPath = std::function<Vec3(float)>;

// One curve per axis, each mapping progress to a fraction of that axis's distance.
// The defaults go straight: 0 at 0, 1 at 1.
struct AxisCurves {
    AnimationCurve x = AnimationCurve::Linear(0, 0, 1, 1);
    AnimationCurve y = AnimationCurve::Linear(0, 0, 1, 1);
    AnimationCurve z = AnimationCurve::Linear(0, 0, 1, 1);
};

// by * p: a straight move.
OffsetPath LinePath(Vec3 by);
// (by.x * curves.x(p), by.y * curves.y(p), by.z * curves.z(p)).
OffsetPath CurvesPath(Vec3 by, AxisCurves curves);
// Around the circle through the start with the given centre (relative to the start) in the
// x-y plane, `turns` full turns, counter-clockwise for positive turns; z stays.
OffsetPath CirclePath(Vec3 centre, float turns);
// `first` over [0, split], then `second` from where `first` ended over [split, 1].
OffsetPath ChainPaths(OffsetPath first, OffsetPath second, float split);

}  // namespace qw
