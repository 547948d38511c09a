#pragma once
// TouchSelectable: makes an object selectable by fingers. A finger that starts over the
// object (on one of its raycast targets or its descendants') selects it: onSelected is
// raised for every such finger, and onFingerUp when that finger is lifted (also while the
// object is hidden, so every selection ends with its finger-up). The object stays selected
// while any of its fingers is down; onDeselected follows the last finger-up.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/event.hpp"
#include "engine/input/gestures_fingers.hpp"

namespace qw {

class TouchSelectable : public Component {
  public:
    Event<const Finger&> onSelected;
    Event<const Finger&> onFingerUp;
    Event<> onDeselected;

    bool isSelected() const { return !fingers_.empty(); }
    const std::vector<int>& selectingFingers() const { return fingers_; }

  private:
    friend class Fingers;
    void Select(const Finger& finger);
    void ReleaseFinger(const Finger& finger);

    std::vector<int> fingers_;
};

}  // namespace qw
