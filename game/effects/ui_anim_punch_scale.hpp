#pragma once
// An item that pops when shown: up to 1.2 times its rest scale and back, 0.2 s each way,
// from whatever scale it has at the show.
#include "engine/core/math.hpp"
#include "game/effects/ui_anim_sequence.hpp"

namespace qw::game {

class PunchScaleAni : public SequenceAni {
  public:
    Vec3 localScale;  // rest scale, recorded at creation

  protected:
    void RecordRestPose() override;
    Sequence BuildSequence() override;
};

}  // namespace qw::game
