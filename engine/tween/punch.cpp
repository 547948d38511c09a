/*
 * Turns progress through a punch tween into an offset from the start value. PunchOffset finds the
 * swing that contains t, then eases from the previous swing's target to its own; nothing is stored
 * between calls.
 */
#include "engine/tween/punch.hpp"

#include <algorithm>

#include "engine/tween/ease.hpp"

namespace qw {
namespace {

// Two is the least that works: the last swing must return to the start, so a single swing would
// never hit.
int SwingCount(const PunchShape& shape) {
    const int n = static_cast<int>(static_cast<float>(shape.vibrato) * shape.duration);
    return std::max(2, n);
}

// Where swing i ends: the hit, then alternately against and along it, then the start.
Vec3 SwingTarget(const PunchShape& shape, int i, int swings) {
    // Index -1 stands for the start, the origin of swing 0. With 5 swings the targets are 1, -0.8,
    // 0.6, -0.4 and 0 times punch at elasticity 1.
    if (i < 0 || i >= swings - 1) return {};
    const float amplitude = 1 - static_cast<float>(i) / static_cast<float>(swings);
    const float elasticity = std::clamp(shape.elasticity, 0.f, 1.f);
    if (i % 2 == 1) return shape.punch * (-amplitude * elasticity);
    return shape.punch * amplitude;
}

}  // namespace

Vec3 PunchOffset(const PunchShape& shape, float t) {
    if (t <= 0 || t >= 1) return {};
    const int swings = SwingCount(shape);
    // Swing i lasts (i + 1) parts of swings * (swings + 1) / 2.
    const float parts = static_cast<float>(swings) * static_cast<float>(swings + 1) / 2;
    float begin = 0;
    for (int i = 0; i < swings; ++i) {
        const float end = begin + static_cast<float>(i + 1) / parts;
        // Five swings make 15 parts, ending at 1/15, 3/15, 6/15, 10/15 and 1; the last swing also
        // takes any t that rounding leaves over.
        if (t < end || i == swings - 1) {
            const float u = std::clamp((t - begin) / (end - begin), 0.f, 1.f);
            const Vec3 from = SwingTarget(shape, i - 1, swings);
            const Vec3 to = SwingTarget(shape, i, swings);
            return from + (to - from) * EaseValue(Ease::OutQuad, u);
        }
        begin = end;
    }
    return {};
}

}  // namespace qw
