#pragma once
// Pointer events delivered by the EventSystem to components on UI objects.
//
// A component takes an event by implementing its handler interface. The event goes to the
// topmost raycast target under the pointer, or the nearest of its parents that has an active
// handler; every active handler component on that object gets it.
//   press    IPointerDownHandler::OnPointerDown
//   release  IPointerUpHandler::OnPointerUp, on the object that took the press
//   tap      IPointerClickHandler::OnPointerClick, when press and release found the same
//            click handler
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"

namespace qw {

// The mouse's pointer id; fingers use their touch ids (>= 0).
inline constexpr int kMousePointerId = -1;

struct PointerEventData {
    int pointerId = kMousePointerId;
    Vec2 position;       // screen position now
    Vec2 delta;          // movement since the last frame
    Vec2 pressPosition;  // screen position of the press

    Handle<GameObject> pointerCurrentRaycast;  // topmost raycast target under the pointer now
    Handle<GameObject> pointerEnter;           // the object the pointer is over (same object)
    Handle<GameObject> pointerPressRaycast;    // topmost raycast target at the press
    Handle<GameObject> pointerPress;  // the object that took the press (its down handler, else
                                      // its click handler); receives the release
    Handle<GameObject> pointerClick;  // the click handler found at the press
    bool pressOverUi = false;         // the press landed on a raycast target
    bool eligibleForClick = false;    // pressed and not yet released or cancelled

    bool isMouse() const { return pointerId == kMousePointerId; }
};

class IPointerDownHandler {
  public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

class IPointerUpHandler {
  public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

class IPointerClickHandler {
  public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

}  // namespace qw
