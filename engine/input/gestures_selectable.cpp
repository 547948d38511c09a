/*
 * Each selecting finger's id is held once, and the list decides when the object is deselected.
 */
#include "engine/input/gestures_selectable.hpp"

#include <algorithm>

namespace qw {

void TouchSelectable::Select(const Finger& finger) {
    if (std::find(fingers_.begin(), fingers_.end(), finger.index) == fingers_.end())
        fingers_.push_back(finger.index);
    onSelected.Raise(finger);
}

void TouchSelectable::ReleaseFinger(const Finger& finger) {
    auto it = std::find(fingers_.begin(), fingers_.end(), finger.index);
    if (it == fingers_.end()) return;
    fingers_.erase(it);
    onFingerUp.Raise(finger);
    // The id was erased before either event, so isSelected() is already false for the last finger.
    if (fingers_.empty()) onDeselected.Raise();
}

}  // namespace qw
