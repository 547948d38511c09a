/*
 * Restarts the sequence on show and drops it on hide; the old one is killed before the start pose
 * is set, so its tweens cannot disturb that pose.
 */
#include "game/effects/ui_anim_sequence.hpp"

namespace qw::game {

void SequenceAni::OnShow() {
    seq.Kill();
    ApplyStartPose();
    seq = BuildSequence();
}

void SequenceAni::OnHide() {
    seq.Kill();
    seq = Sequence();
}

}  // namespace qw::game
