/*
 * Computes each easing shape directly from the progress, with no state, after the ends have been
 * pinned to 0 and 1.
 */
#include "engine/tween/ease.hpp"

#include <cmath>

namespace qw {
namespace {

constexpr float kHalfPi = 1.57079632679489661923f;
constexpr float kPi = 3.14159265358979323846f;

}  // namespace

float EaseValue(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    const float s = kBackOvershoot;
    switch (ease) {
        // The curve is not available here; ProgressAt evaluates it and calls this function only
        // when there is none or it has no keys.
        case Ease::Linear:
        case Ease::Custom:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return -t * (t - 2);
        case Ease::InOutQuad: {
            // Doubling t gives each half its own formula, and they meet at 0.5. For t = 0.75, u
            // becomes 1.5, then 0.5, and the result is -0.5 * (0.5 * -1.5 - 1) = 0.875.
            float u = t * 2;
            if (u < 1) return 0.5f * u * u;
            u -= 1;
            return -0.5f * (u * (u - 2) - 1);
        }
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            const float u = t - 1;
            return u * u * u + 1;
        }
        case Ease::InOutCubic: {
            float u = t * 2;
            if (u < 1) return 0.5f * u * u * u;
            u -= 2;
            return 0.5f * (u * u * u + 2);
        }
        case Ease::InBack:
            // Goes below 0 early on: t = 0.5 gives about -0.088. OutBack mirrors it and passes 1,
            // about 1.088 at the same t, so users of the result must accept values outside [0, 1].
            return t * t * ((s + 1) * t - s);
        case Ease::OutBack: {
            const float u = t - 1;
            return u * u * ((s + 1) * u + s) + 1;
        }
        case Ease::InOutBack: {
            const float s2 = s * 1.525f;
            float u = t * 2;
            if (u < 1) return 0.5f * (u * u * ((s2 + 1) * u - s2));
            u -= 2;
            return 0.5f * (u * u * ((s2 + 1) * u + s2) + 2);
        }
        case Ease::InSine:
            return 1 - std::cos(t * kHalfPi);
        case Ease::OutSine:
            return std::sin(t * kHalfPi);
        case Ease::InOutSine:
            return -0.5f * (std::cos(kPi * t) - 1);
    }
    return t;
}

}  // namespace qw
