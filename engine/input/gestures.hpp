#pragma once
// Gestures over a set of fingers, and the finger filter that picks the set.
//
// For the fingers of one frame:
//   pinch scale    the ratio of their spread now to their spread in the previous frame (the
//                  spread is the average distance from their centre); 1 with fewer than two
//                  fingers or no spread. There is no mouse-wheel zoom.
//   screen delta   their average movement since the previous frame; zero without fingers
//   screen centre  their average position; zero without fingers
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/input/gestures_fingers.hpp"

namespace qw {

class World;

namespace Gesture {

using FingerList = std::vector<const Finger*>;

Vec2 GetScreenCenter(const FingerList& fingers);
Vec2 GetLastScreenCenter(const FingerList& fingers);
Vec2 GetScreenDelta(const FingerList& fingers);
// Average distance of the fingers from their centre, now and in the previous frame.
float GetScreenDistance(const FingerList& fingers);
float GetLastScreenDistance(const FingerList& fingers);
float GetPinchScale(const FingerList& fingers);

}  // namespace Gesture

// Chooses the fingers that drive one object. Fingers lifted in this frame are left out.
class FingerFilter {
  public:
    // ignoreStartedOverGui: leave out fingers that started over UI other than the target
    // (the target itself or anything inside it counts as the target).
    explicit FingerFilter(bool ignoreOverOtherGui = true)
        : ignoreStartedOverGui(ignoreOverOtherGui) {}

    bool ignoreStartedOverGui;
    // 0: any number of fingers; otherwise no fingers unless exactly this many pass.
    int requiredFingerCount = 0;

    // The object the filter serves.
    void SetTarget(const GameObject* target) { target_ = target; }
    GameObject* target() const { return target_.get(); }

    Gesture::FingerList GetFingers(const Fingers& fingers) const;
    // The fingers of the world's EventSystem; none without one.
    Gesture::FingerList GetFingers(const World& world) const;

  private:
    bool Accepts(const Finger& finger) const;
    Handle<GameObject> target_;
};

}  // namespace qw
