/*
 * Records the rest scale once and builds a two-tween pop from it for each show.
 */
#include "game/effects/ui_anim_punch_scale.hpp"

#include "engine/core/transform.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tweens.hpp"

namespace qw::game {

namespace {

constexpr float kPop = 0.2f;  // each way
constexpr float kPopScale = 1.2f;

}  // namespace

void PunchScaleAni::RecordRestPose() {
    localScale = transform().localScale();
}

Sequence PunchScaleAni::BuildSequence() {
    Transform& t = transform();
    Sequence s = Tweens::NewSequence(this);
    s.Append(DOScale(t, localScale * kPopScale, kPop));
    // Ends on the recorded scale, so a pop cut short by a hide is put right by the next full one.
    s.Append(DOScale(t, localScale, kPop));
    return s;
}

}  // namespace qw::game
