/*
 * Turns elapsed time into a loop index and position, then turns that into the eased progress a
 * tween applies.
 */
#include "engine/tween/loop_timing.hpp"

#include <cmath>

#include "engine/tween/curve.hpp"

namespace qw {

LoopPoint LocateLoop(double time, float duration, int loops) {
    const int lastLoop = loops > 0 ? loops - 1 : 0;
    if (duration <= 0) return {lastLoop, 1, true};
    if (time <= 0) return {0, 0, false};
    const double d = duration;
    // With duration 1 and 3 loops, time 2.5 is loop 2 at t 0.5, while time 3 stays in loop 2 at t
    // 1, finished. Endless tweens skip this test.
    if (loops > 0 && time >= d * loops) return {lastLoop, 1, true};
    const double whole = std::floor(time / d);
    float t = static_cast<float>((time - whole * d) / d);
    // Narrowing to float can round a value just below 1 up to 1.
    if (t >= 1) t = 0.99999994f;  // rounding right below a boundary stays in its loop
    return {static_cast<int>(whole), t, false};
}

Progress ProgressAt(const LoopPoint& point, LoopType type, Ease ease, const AnimationCurve* curve) {
    Progress p;
    p.loop = point.loop;
    const bool backwards = type == LoopType::Yoyo && point.loop % 2 == 1;
    // Mirrored before easing, so loop 1 at t 0.25 is eased from 0.75 and retraces the forward
    // motion.
    p.t = backwards ? 1 - point.t : point.t;
    p.cycles = type == LoopType::Incremental ? point.loop : 0;
    p.eased = curve && !curve->empty() ? curve->Evaluate(p.t) : EaseValue(ease, p.t);
    return p;
}

}  // namespace qw
