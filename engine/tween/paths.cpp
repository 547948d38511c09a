/*
 * Builds offset functions that own copies of their parameters, so they stay usable after the
 * arguments are gone.
 */
#include "engine/tween/paths.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace qw {
namespace {

constexpr float kTwoPi = 6.28318530717958647692f;

}  // namespace

OffsetPath LinePath(Vec3 by) {
    return [by](float p) { return by * p; };
}

OffsetPath CurvesPath(Vec3 by, AxisCurves curves) {
    return [by, c = std::move(curves)](float p) {
        return Vec3{by.x * c.x.Evaluate(p), by.y * c.y.Evaluate(p), by.z * c.z.Evaluate(p)};
    };
}

OffsetPath CirclePath(Vec3 centre, float turns) {
    return [centre, turns](float p) {
        // With centre (1, 0) and half a turn, p = 1 gives an angle of pi, which takes the start to
        // about (2, 0), the far side of the circle.
        const float a = kTwoPi * turns * p;
        const float cs = std::cos(a), sn = std::sin(a);
        // The start sits at -centre from the centre; rotate it by a.
        const Vec3 r{-centre.x, -centre.y, 0};
        return Vec3{centre.x + r.x * cs - r.y * sn, centre.y + r.x * sn + r.y * cs, 0};
    };
}

OffsetPath ChainPaths(OffsetPath first, OffsetPath second, float split) {
    const float s = std::clamp(split, 0.f, 1.f);
    return [a = std::move(first), b = std::move(second), s](float p) {
        // Split 0 goes straight to the second path and split 1 stays on the first, so neither
        // division is by zero.
        if (s > 0 && (p <= s || s == 1)) return a(p / s);
        const float u = (p - s) / (1 - s);
        // Subtracting b(0) makes the second path continue from a(1) even if it does not begin at
        // zero. With split 0.25, p = 0.5 reads it at u = 1/3.
        return a(1) + b(u) - b(0);
    };
}

}  // namespace qw
