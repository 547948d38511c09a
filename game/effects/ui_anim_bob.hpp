#pragma once
// A marker that bobs: up by `height` and back down, kSeconds each way, endlessly. Every show
// starts again from the rest position.
#include "engine/core/math.hpp"
#include "game/effects/ui_anim_sequence.hpp"

namespace qw::game {

class BobAni : public SequenceAni {
  public:
    static constexpr float kSeconds = 0.45f;

    float height = 10;
    Vec3 localPos;  // rest position, recorded at creation

  protected:
    void RecordRestPose() override;
    void ApplyStartPose() override;
    Sequence BuildSequence() override;
};

}  // namespace qw::game
