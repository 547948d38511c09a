#pragma once
// EventSystem: delivers pointer press, release and tap to UI objects, and keeps the gesture
// layer's fingers. Every finger and the mouse are pointers.
//
// The platform calls Process() once per frame, after the frame's input has arrived and before
// World::Step. For each pointer (touches in the order they went down, then the mouse) it
// raycasts the UI and then:
//   on a press    sends OnPointerDown to the press handler under the pointer (the hit object
//                 or its nearest parent with one) and remembers the click handler there;
//   on a release  sends OnPointerUp to the object that took the press, then OnPointerClick
//                 to the remembered click handler if the release finds the same one (a tap).
//                 A cancelled touch gets the release but no tap.
// Handlers may hide or destroy objects while events are delivered: every object is held by
// handle and checked again before each call; hidden, disabled and destroyed handlers are
// skipped. A handler that throws is logged (the object's path and the failure's message) and
// the delivery goes on with the next handler.
#include <map>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/input/gestures_fingers.hpp"
#include "engine/ui/events/pointer_events.hpp"

namespace qw {

class Input;
class World;

class EventSystem {
  public:
    EventSystem(World& world, Input& input) : world_(world), input_(input) {}
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    void Process();

    // The topmost raycast target under a screen point; nullptr over no UI.
    GameObject* RaycastTopmost(Vec2 screenPoint) const;
    // The pointer's state of this frame (also between frames); nullptr for an unknown pointer.
    const PointerEventData* GetPointer(int pointerId) const;
    // Whether the pointer is over a raycast target now.
    bool IsPointerOverGameObject(int pointerId = kMousePointerId) const;

    Fingers& fingers() { return fingers_; }
    const Fingers& fingers() const { return fingers_; }
    World& world() const { return world_; }

  private:
    void ProcessPointer(int id, Vec2 position, Vec2 delta, bool pressed, bool released,
                        bool canceled);

    World& world_;
    Input& input_;
    std::map<int, PointerEventData> pointers_;
    Fingers fingers_;
};

}  // namespace qw
