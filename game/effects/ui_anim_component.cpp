/*
 * Starts a scale tween with the configured duration, loops and ease, at creation or whenever Play
 * is called.
 */
#include "game/effects/ui_anim_component.hpp"

#include "engine/core/transform.hpp"
#include "engine/tween/transform_tweens.hpp"

namespace qw::game {

void AniComponent::OnCreate() {
    if (playOnAwake) Play();
}

void ScaleToAni::Play() {
    TweenRef tween = DOScale(transform(), targetScale, time);
    tween.SetLoops(loopTime, loopType);
    if (ease) tween.SetEase(*ease);
}

}  // namespace qw::game
