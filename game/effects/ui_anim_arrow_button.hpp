#pragma once
// An arrow that nudges sideways: twice out by x and back, then a rest of 1.5 s, endlessly.
// Every show starts again from the rest position.
#include "engine/core/math.hpp"
#include "game/effects/ui_anim_sequence.hpp"

namespace qw::game {

class ArrowButtonAni : public SequenceAni {
  public:
    float x = 0;    // sideways nudge distance
    Vec3 localPos;  // rest position, recorded at creation

  protected:
    void RecordRestPose() override;
    void ApplyStartPose() override;
    Sequence BuildSequence() override;
};

}  // namespace qw::game
