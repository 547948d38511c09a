/*
 * Update builds a new list from the touches and the mouse, using the old list to carry over what
 * each finger remembers from its start. Once the new list is in place, it tells the selected
 * objects about presses and then about lifts.
 */
#include "engine/input/gestures_fingers.hpp"

#include "engine/input/gestures_selectable.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/events/event_system.hpp"
#include "engine/ui/events/pointer_events.hpp"

namespace qw {

bool Finger::isMouse() const {
    return index == kMousePointerId;
}

void Fingers::Update(const Input& input, const EventSystem& events) {
    std::vector<Finger> next;
    next.reserve(fingers_.size() + 2);
    for (const Touch& t : input.touches()) {
        Track(next, t.fingerId, t.position, t.deltaPosition, t.phase == TouchPhase::Began,
              !t.IsDown(), events);
    }
    // In the frame of the release the button may no longer be held, so the release is tested too;
    // otherwise the finger would vanish without a frame marked up.
    if (useMouse && (input.GetMouseButton(0) || input.GetMouseButtonUp(0))) {
        Track(next, kMousePointerId, input.mousePosition(), input.mouseDelta(),
              input.GetMouseButtonDown(0), input.GetMouseButtonUp(0), events);
    }
    fingers_ = std::move(next);

    // Events last: handlers see the whole list of this frame.
    for (const Finger& f : fingers_) {
        if (f.down) {
            if (TouchSelectable* s = f.selected.get()) s->Select(f);
        }
    }
    for (const Finger& f : fingers_) {
        if (f.up) {
            if (TouchSelectable* s = f.selected.get()) s->ReleaseFinger(f);
        }
    }
}

void Fingers::Track(std::vector<Finger>& next, int index, Vec2 position, Vec2 delta, bool down,
                    bool up, const EventSystem& events) {
    const Finger* previous = nullptr;
    // A finger already lifted is not continued, so a reused touch id starts afresh.
    for (const Finger& f : fingers_)
        if (f.index == index && !f.up) previous = &f;

    Finger f;
    if (previous && !down) {
        f = *previous;
        f.down = false;
    } else {
        // A new finger: it may be one whose press went by unseen (it then counts from now).
        f.index = index;
        f.startScreenPosition = position;
        f.down = down;
        // For a press, the event system's record of that pointer is preferred, so both agree on
        // what was hit. Without a record, a raycast at the current position decides.
        const PointerEventData* p = down ? events.GetPointer(index) : nullptr;
        GameObject* over = p ? p->pointerPressRaycast.get() : events.RaycastTopmost(position);
        f.startedOverGui = p ? p->pressOverUi : over != nullptr;
        f.startedOver = over;
        if (over) {
            auto* s = over->GetComponentInParent<TouchSelectable>();
            if (s && s->isActiveAndEnabled()) f.selected = s;
        }
        // A press has no movement yet, so the last position equals the current one. A finger first
        // noticed later keeps its delta: at 120 with a delta of 5, its last position is 115.
        delta = down ? Vec2{} : delta;
    }
    f.screenPosition = position;
    f.lastScreenPosition = position - delta;
    f.up = up;
    next.push_back(f);
}

}  // namespace qw
