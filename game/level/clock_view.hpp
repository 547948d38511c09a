#pragma once
// The clock face: a hand for the part of the level used up, a seconds hand, and a shake
// through the last 30 seconds. Its level hands it the elapsed time every frame, in every
// state of play.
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

  private:
    void SetShake(bool on);
};

}  // namespace qw::game
