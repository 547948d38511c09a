#pragma once
// An item that slides in when shown: invisible (scale 0) at its rest position plus
// startOffset for delayTime, then back at its rest scale and sliding to its rest position
// with an out-back ease; with endScaleShake it pulses twice after a short pause.
#include "engine/core/math.hpp"
#include "game/effects/ui_anim_sequence.hpp"

namespace qw::game {

class MovePinchAni : public SequenceAni {
  public:
    Vec3 startOffset{0, 0, 0};   // where the item starts, relative to its rest position
    float duration = 0.2f;       // slide duration
    float delayTime = 0;         // wait before the item shows
    bool endScaleShake = false;  // two pulses after the slide
    Vec3 localPos;               // rest position, recorded at creation
    Vec3 localScale;             // rest scale, recorded at creation

  protected:
    void RecordRestPose() override;
    void ApplyStartPose() override;
    Sequence BuildSequence() override;
};

}  // namespace qw::game
