/*
 * Moves a clue object to its target by tween while the star derives its progress from the distance
 * still left. That progress scales two effects and finally enables the burst animator. The burst's
 * animation event raises starCreate, and this calls the caller's callback and schedules the
 * object's destruction.
 */
#include "game/level/collect_clue_ani.hpp"

#include <algorithm>

#include "engine/animation/animator.hpp"
#include "engine/core/world.hpp"
#include "engine/tween/transform_tweens.hpp"

namespace qw::game {

void EffectMovingStar::SetTargetPos(Vec3 target) {
    targetPos = target;
    // Measured from where the star stands now, so it must already be at its start when this is
    // called.
    distance = (transform().position() - target).Length();
}

void EffectMovingStar::OnUpdate() {
    // Also keeps the division below from dividing by 0.
    if (distance <= 0) return;
    // Runs from 0 at the start to 0.9999 on the target, whatever the length of the flight.
    const float t = (1 - (transform().position() - targetPos).Length() / distance) * 0.9999f;
    if (spark2) {
        // Maps the last stretch of the flight to 0..1: at t = 0.9 k is (0.9 - 0.8) / 0.2 = 0.5, so
        // the spark has scale 16.
        const float k = std::clamp((t - spark2Threshold) / (1 - spark2Threshold), 0.f, 1.f);
        spark2->SetLocalScale(Vec3::One() * (k * kSparkFullScale));
    }
    if (hit1) {
        const float k = std::clamp((t - hit1Threoshold) / (1 - hit1Threoshold), 0.f, 1.f);
        hit1->SetLocalScale(Vec3::One() * k);
    }
    // Reached with about 0.09% of the distance left; the flag lets the burst start only once.
    if (t > 0.999f && !hasShownExplsion) {
        if (anim) anim->SetEnabled(true);
        hasShownExplsion = true;
    }
}

void EffectMovingStar::PerformStarCreate() {
    starCreate.Raise();
}

void EffectMovingStar::OnAnimationEvent(std::string_view name) {
    if (name == kStarCreateEvent) PerformStarCreate();
}

void CollectClueAni::Play(Vec3 from, Vec3 endPosition, bool, std::function<void()> onComplete) {
    transform().SetPosition(from);
    if (movingStar) movingStar->SetTargetPos(endPosition);
    // Shown only after the position and target are set, so it does not appear at an old place.
    gameObject().SetActive(true);
    if (movingStar && movingStar->distance <= 0 && !movingStar->hasShownExplsion) {
        // Already on the target: no flight to measure, so the burst starts at once (otherwise
        // it would never start and the arrival would never be reported).
        if (movingStar->anim) movingStar->anim->SetEnabled(true);
        movingStar->hasShownExplsion = true;
    }
    DOMove(transform(), endPosition, kFlightSeconds).SetEase(Ease::OutQuad);
    if (!movingStar) return;
    // The callback runs first, while the object still exists; the burst then has the linger time
    // to play out.
    movingStar->starCreate.Add(this, [this, onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
        world().Destroy(&gameObject(), kLingerSeconds);
    });
}

}  // namespace qw::game
