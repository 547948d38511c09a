#pragma once
// The clock face: a hand for the part of the level used up, stepping once a second, a seconds
// hand, and a shake through the last 30 seconds. Its level hands it the elapsed time every frame,
// in every state of play.
#include "engine/core/component.hpp"
#include "engine/tween/tween_ref.hpp"

namespace qw {
class Transform;
}

namespace qw::game {

class Clock : public Component {
  public:
    static constexpr float kShakeDegrees = 20;
    static constexpr float kShakeSeconds = 0.4f;

    Transform* pointTotal = nullptr;
    Transform* pointTick = nullptr;
    TweenRef clockShake;  // the looping shake while it runs; a null id when none

    void UpdateClock(float playTime, float maxTime);
    // The remaining time the total hand stands for: it steps, as a watch's hand does, in the
    // frames where the countdown's whole seconds change, so that between them the face does
    // not change at all.
    static float TotalHandRemaining(float remaining, float maxTime);

  private:
    void SetShake(bool on);
};

}  // namespace qw::game
