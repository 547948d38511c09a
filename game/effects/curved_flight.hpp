#pragma once
// CircleMove: sends its object on a showy flight to a target: a straight drop to the bottom
// of a circle about the world origin, a rest, a little more than one turn around the circle,
// then a straight dash to the target, after which the caller is told.
#include <functional>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace qw::game {

class CircleMove : public Component {
  public:
    static constexpr float radius = 1.0f;
    static constexpr float targetT = 1.1f;
    static constexpr float circleMoveTime = 0.8f;
    static constexpr float straightMoveTime = 0.3f;
    // From the start of the drop to the start of the circling.
    static constexpr float kRestUntil = 0.7f;

    // Starts a flight to world position targetPos; onComplete (may be empty) when it is over.
    // A flight already running goes on; only the latest onComplete is kept.
    void Play(Vec3 targetPos, std::function<void()> onComplete);

  private:
    Task Flight(Vec3 targetPos);

    std::function<void()> onComplete_;
};

}  // namespace qw::game
