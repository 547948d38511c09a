#pragma once
// AutomationContext: what an automation command (built in or added by the game) can do to the
// running program: step it, send pointer input in reference or screen coordinates, and map
// between the two (reference_mapping.hpp).
//
// Pointer input is queued and delivered with the next frame. The helpers below each run the
// frames they need, one per press, move or release: a tap takes two frames (down, then up),
// a drag or pinch of S seconds takes one frame to press, one frame per step of the frame time
// to move and one frame to release. Fingers are touch ids (>= 0); the mouse is
// kMousePointerId.
#include <string>
#include <vector>

#include "engine/automation/reference_mapping.hpp"
#include "engine/core/math.hpp"

namespace qw {

class World;

// Down, Move, Up: a finger or the mouse's main button. Scroll and Zoom: the mouse moves to
// `screen`, then its wheel turns by `amount` steps or a trackpad pinches by the factor
// `amount`. Back: the back key (Esc); the pointer and position mean nothing.
enum class PointerAction { Down, Move, Up, Scroll, Zoom, Back };

struct PointerInput {
    int pointer = 0;  // finger id, or kMousePointerId
    PointerAction action = PointerAction::Down;
    Vec2 screen;  // window pixels, origin bottom-left, y up
    float amount = 0;
};

class AutomationContext {
  public:
    virtual ~AutomationContext() = default;

    virtual World& world() = 0;
    // Runs count frames; queued pointer input goes out with the first.
    virtual void RunFrames(int count) = 0;
    // Runs whole frames until at least seconds of game time have passed.
    virtual void RunSeconds(double seconds) = 0;
    virtual float frameTime() const = 0;
    // The window size the canvas is laid out for.
    virtual ReferenceMapping mapping() const = 0;

    Vec2 ReferenceToScreen(Vec2 reference) const { return mapping().ReferenceToScreen(reference); }
    Vec2 ScreenToReference(Vec2 screen) const { return mapping().ScreenToReference(screen); }

    // Queues one event for the next frame. An error (nothing queued) for a finger pressed while
    // down or moved or released while up.
    std::string QueuePointer(const PointerInput& input);
    bool IsDown(int pointer) const;
    // The lowest finger id that is not down.
    int FreeFinger() const;

    // --- one frame each; an error as QueuePointer gives ---
    std::string PressScreen(int finger, Vec2 screen);
    std::string MoveScreen(int finger, Vec2 screen);
    std::string ReleaseScreen(int finger, Vec2 screen);
    std::string Press(int finger, Vec2 reference) {
        return PressScreen(finger, ReferenceToScreen(reference));
    }
    std::string Move(int finger, Vec2 reference) {
        return MoveScreen(finger, ReferenceToScreen(reference));
    }
    std::string Release(int finger, Vec2 reference) {
        return ReleaseScreen(finger, ReferenceToScreen(reference));
    }
    std::string MouseDown(Vec2 reference);
    std::string MouseUp(Vec2 reference);
    // The mouse moved, its button held or not.
    void MouseMove(Vec2 reference);
    // The desktop's zoom at a point: the wheel turned by steps (positive away from the user),
    // or a trackpad pinched by factor.
    void Wheel(Vec2 reference, float steps);
    void TrackpadPinch(Vec2 reference, float factor);
    // The back key (Esc) pressed.
    void PressBack();

    // --- gestures on free fingers ---
    void TapScreen(Vec2 screen);
    void Tap(Vec2 reference) { TapScreen(ReferenceToScreen(reference)); }
    // One finger from `from` to `to`, moving in equal steps over `seconds`.
    void DragScreen(Vec2 from, Vec2 to, float seconds);
    void Drag(Vec2 from, Vec2 to, float seconds) {
        DragScreen(ReferenceToScreen(from), ReferenceToScreen(to), seconds);
    }
    // Two fingers side by side about a centre, their distance going from spreadFrom to spreadTo
    // pixels over `seconds` (the pinch scale of the whole gesture is spreadTo / spreadFrom).
    void PinchScreen(Vec2 centre, float spreadFrom, float spreadTo, float seconds);
    // The same with the centre and the spreads in reference units.
    void Pinch(Vec2 centre, float spreadFrom, float spreadTo, float seconds);

    // Steps a movement of `seconds` takes: at least one.
    int StepsFor(float seconds) const;

  protected:
    // Hands one event to the input of the next frame.
    virtual void Deliver(const PointerInput& input) = 0;

  private:
    std::vector<int> down_;
};

}  // namespace qw
