#pragma once
// A hand that slides to a button and then taps: each show puts the hand (tap) at the object's
// origin with its frame animation off, slides it to tapEnd's local position over 1 s, and
// then switches the hand's frame animation on.
#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "game/effects/ui_anim_sequence.hpp"

namespace qw::game {

class HintHandAni : public SequenceAni {
  public:
    Handle<GameObject> tap;     // the hand, a child carrying an Animator
    Handle<GameObject> tapEnd;  // marks where the slide ends

  protected:
    void ApplyStartPose() override;
    Sequence BuildSequence() override;

  private:
    void SetHandAnimation(bool on) const;
};

}  // namespace qw::game
