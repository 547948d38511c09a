/*
 * Supplies the rest pose, the start pose and the looping nudge sequence that the base class runs
 * at each show.
 */
#include "game/effects/ui_anim_arrow_button.hpp"

#include "engine/core/transform.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tweens.hpp"

namespace qw::game {

namespace {

constexpr float kNudge = 0.2f;  // each way
constexpr float kRest = 1.5f;

}  // namespace

void ArrowButtonAni::RecordRestPose() {
    localPos = transform().localPosition();
}

void ArrowButtonAni::ApplyStartPose() {
    transform().SetLocalPosition(localPos);
}

Sequence ArrowButtonAni::BuildSequence() {
    Transform& t = transform();
    Sequence s = Tweens::NewSequence(this);
    for (int i = 0; i < 2; ++i) {
        // Targets are absolute, taken from the recorded rest x, so repeated loops cannot drift.
        s.Append(DOLocalMoveX(t, localPos.x + x, kNudge));
        s.Append(DOLocalMoveX(t, localPos.x, kNudge));
    }
    // One loop lasts four moves of 0.2 s plus this rest: 2.3 s.
    s.AppendInterval(kRest);
    s.SetLoops(kEndless, LoopType::Restart);
    return s;
}

}  // namespace qw::game
