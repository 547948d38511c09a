#pragma once
// The common life of the self-running UI animations made of one tween sequence: the rest pose
// is recorded once, when the object is created; every show puts the object into its start
// pose and starts a fresh sequence; every hide kills the running sequence where it stands
// (without jumping to its end) and forgets it.
#include "engine/core/component.hpp"
#include "engine/tween/sequence.hpp"

namespace qw::game {

class SequenceAni : public Component {
  public:
    Sequence seq;  // the running sequence; none while hidden

  protected:
    void OnCreate() override { RecordRestPose(); }
    void OnShow() override;
    void OnHide() override;

    virtual void RecordRestPose() {}
    virtual void ApplyStartPose() {}
    // A new sequence owned by this component, already playing.
    virtual Sequence BuildSequence() = 0;
};

}  // namespace qw::game
