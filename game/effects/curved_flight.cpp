/*
 * Runs the flight as a coroutine: a tween to the circle's bottom, a timed wait, an orbit computed
 * frame by frame, and a tween to the target whose completion calls the stored callback.
 */
#include "game/effects/curved_flight.hpp"

#include <cmath>

#include "engine/core/world.hpp"
#include "engine/tween/transform_tweens.hpp"

namespace qw::game {

void CircleMove::Play(Vec3 targetPos, std::function<void()> onComplete) {
    onComplete_ = std::move(onComplete);
    StartCoroutine(Flight(targetPos));
}

Task CircleMove::Flight(Vec3 targetPos) {
    const Vec3 centre{0, 0, transform().position().z};
    DOMove(transform(), centre + Vec3{0, -radius, 0}, straightMoveTime).SetEase(Ease::Linear);
    co_await WaitSeconds(kRestUntil);
    constexpr float kTwoPi = 6.28318530717958647692f;
    float t = 0;
    for (;;) {
        t += world().time().deltaTime / circleMoveTime;
        // The fraction of t is the share of a turn: 0 is the bottom of the circle, and 1.1 gives
        // 0.1, 36 degrees past it.
        const float a = (t - std::floor(t)) * kTwoPi;
        transform().SetPosition(centre + Vec3{std::sin(a), -std::cos(a), 0} * radius);
        co_await NextFrame();
        if (t > targetT) break;
    }
    DOMove(transform(), targetPos, straightMoveTime).OnComplete([this] {
        const auto done = onComplete_;  // the callback may start another flight
        if (done) done();
    });
}

}  // namespace qw::game
