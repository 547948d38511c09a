#pragma once
// The gesture layer's fingers: every touch, and the mouse while its main button is held,
// tracked from the frame it goes down to the frame it is lifted. Each finger remembers where
// it started and whether it started over the UI (the topmost raycast target at its press).
// A finger that starts over an object with a TouchSelectable (or inside one) selects it.
//
// The list is rebuilt at the start of each frame by the EventSystem; pointers to its fingers
// are valid until the next rebuild.
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"

namespace qw {

class Input;
class EventSystem;
class TouchSelectable;

struct Finger {
    int index = 0;  // touch id, or kMousePointerId for the mouse
    Vec2 screenPosition;
    Vec2 lastScreenPosition;  // at the previous frame (equal to screenPosition when it went down)
    Vec2 startScreenPosition;
    bool down = false;  // went down in this frame
    bool up = false;    // lifted in this frame (its last frame in the list)
    bool startedOverGui = false;
    Handle<GameObject> startedOver;  // the raycast target it started over, while that lives
    Handle<TouchSelectable> selected;

    Vec2 screenDelta() const { return screenPosition - lastScreenPosition; }
    bool isMouse() const;
};

class Fingers {
  public:
    // With useMouse, the mouse's main button makes a finger too (desktop play).
    bool useMouse = true;

    const std::vector<Finger>& all() const { return fingers_; }

    // Rebuilds the list from the input of this frame. Selection and finger-up events are
    // raised here.
    void Update(const Input& input, const EventSystem& events);

  private:
    void Track(std::vector<Finger>& next, int index, Vec2 position, Vec2 delta, bool down, bool up,
               const EventSystem& events);

    std::vector<Finger> fingers_;
};

}  // namespace qw
