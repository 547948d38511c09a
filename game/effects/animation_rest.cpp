/*
 * Stops animators by setting their speed to 0, after noting the old speed in a list that the
 * release walks to restore it.
 */
#include "game/effects/animation_rest.hpp"

#include "engine/animation/animator.hpp"
#include "engine/core/game_object.hpp"

namespace qw::game {

void AnimationRest::Hold(const GameObject& root) {
    for (Animator* animator : root.GetComponentsInChildren<Animator>(true)) {
        if (!(animator->speed > 0)) continue;  // held already, or still of its own
        // Noted before the speed is zeroed below, or the release would restore 0.
        held_.push_back({animator, animator->speed});
        animator->speed = 0;
    }
}

void AnimationRest::Release() {
    for (const Held& h : held_)
        if (Animator* animator = h.animator.get()) animator->speed = h.speed;
    held_.clear();
}

}  // namespace qw::game
