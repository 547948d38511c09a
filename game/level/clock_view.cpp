/*
 * Turns elapsed time into two hand angles and a shake that is switched on and off as the remaining
 * time crosses its limits.
 */
#include "game/level/clock_view.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.hpp"
#include "engine/tween/transform_tweens.hpp"

namespace qw::game {

void Clock::UpdateClock(float playTime, float maxTime) {
    const float r = maxTime - playTime;
    // The hand sweeps a quarter turn over the level: with maxTime 120 and 60 s left it stands at
    // 0.5 x -90 = -45 degrees.
    if (pointTotal)
        pointTotal->SetLocalRotation((1 - TotalHandRemaining(r, maxTime) / maxTime) * -360.f *
                                     0.25f);
    if (r >= 30) {
        // Whole seconds within the minute: 75.4 s left gives 15, so the hand stands at 0.75 x -360
        // = -270 degrees.
        const float s = std::trunc(std::fmod(r, 60.f));
        if (pointTick) pointTick->SetLocalRotation((1 - s / 60.f) * -360.f);
        SetShake(false);
    } else {
        // Below 30 s the hand makes a full turn each second, following the fraction: 12.25 s left
        // gives -270 degrees.
        if (pointTick) pointTick->SetLocalRotation((1 - (r - std::trunc(r))) * -360.f);
        SetShake(r > 0);
    }
}

// With maxTime 90.5 the ceiling at the start would be 91; the cap keeps it at 90.5, so the hand
// starts at exactly 0.
float Clock::TotalHandRemaining(float remaining, float maxTime) {
    // Up to the next whole second, as the countdown's text counts; the start shows none used.
    return std::min(std::ceil(remaining), std::max(remaining, maxTime));
}

void Clock::SetShake(bool on) {
    // Called on each clock update, so only a change of state acts; the null id is the record of
    // not shaking.
    const bool running = !clockShake.id().IsNull();
    if (on && !running) {
        clockShake = DOPunchRotation(transform(), {0, 0, kShakeDegrees}, kShakeSeconds, 10, 1)
                         .SetLoops(kEndless);
    } else if (!on && running) {
        clockShake.Kill();
        clockShake = TweenRef();
        // The kill leaves the face at whatever tilt the punch had reached, so it is set upright
        // here.
        transform().SetLocalRotation(0);
    }
}

}  // namespace qw::game
