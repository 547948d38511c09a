/*
 * Supplies the poses and the endless two-tween loop that the base class starts at each show.
 */
#include "game/effects/ui_anim_bob.hpp"

#include "engine/core/transform.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tweens.hpp"

namespace qw::game {

void BobAni::RecordRestPose() {
    localPos = transform().localPosition();
}

void BobAni::ApplyStartPose() {
    transform().SetLocalPosition(localPos);
}

Sequence BobAni::BuildSequence() {
    Transform& t = transform();
    Sequence s = Tweens::NewSequence(this);
    // With a rest y of 40 and height 10 it rises to 50 and returns to 40, 0.9 s a cycle.
    s.Append(DOLocalMoveY(t, localPos.y + height, kSeconds).SetEase(Ease::InOutQuad));
    s.Append(DOLocalMoveY(t, localPos.y, kSeconds).SetEase(Ease::InOutQuad));
    s.SetLoops(kEndless, LoopType::Restart);
    return s;
}

}  // namespace qw::game
