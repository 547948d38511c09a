#pragma once
// Input: the pointer state of the current frame, fed by the platform (tests feed it directly).
//
// Each frame the platform calls BeginFrame(), then reports what happened since the last
// frame. Touches carry an id (>= 0, chosen by the platform), a screen position (window pixels,
// origin bottom-left, y up), the movement since the last frame and a phase. The mouse is a
// separate pointer with up to three buttons and a wheel; it makes no touches. A trackpad's pinch
// and the back key are reported for the frame they happen in.
//
// Every press and release shows as its own frame: a touch (or mouse button) that goes down
// and up again before the next frame is down in this frame and up in the next, and movement
// reported in the frame a touch went down shows in the next frame, so the press position is
// where the finger landed and no movement is lost. Events held back this way are replayed, in
// order, by the next BeginFrame().
#include <vector>

#include "engine/core/math.hpp"

namespace qw {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;
    Vec2 deltaPosition;  // movement since the last frame
    TouchPhase phase = TouchPhase::Began;

    bool IsDown() const { return phase != TouchPhase::Ended && phase != TouchPhase::Canceled; }
};

class Input {
  public:
    static constexpr int kMouseButtons = 3;

    // --- fed by the platform ---
    void BeginFrame();
    void TouchDown(int id, Vec2 position);
    void TouchMove(int id, Vec2 position);
    void TouchUp(int id, Vec2 position);
    void TouchCancel(int id);
    // Cancels every touch (the window lost focus).
    void CancelAllTouches();
    void MouseMove(Vec2 position);
    void MouseButton(Vec2 position, bool down, int button = 0);
    // The mouse wheel turned by steps (notches; fractions from a smooth wheel or a trackpad's
    // scrolling), positive away from the user. Adds up over the frame.
    void MouseScroll(float steps);
    // A trackpad's pinch changed its spread by factor (above 1: spreading). Multiplies up over
    // the frame.
    void PointerZoom(float factor);
    // The back key went down: Esc on a desktop, the back button of a phone.
    void BackPressed();

    // --- read by the engine and the game ---
    // The touches of this frame, in the order they went down; touches that ended in this
    // frame are still listed (phase Ended or Canceled) and are gone in the next.
    const std::vector<Touch>& touches() const { return touches_; }
    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& GetTouch(int index) const { return touches_[static_cast<std::size_t>(index)]; }
    const Touch* FindTouch(int id) const;
    // Touches that are on the screen now (not ended in this frame).
    int touchesDown() const;

    Vec2 mousePosition() const { return mousePosition_; }
    Vec2 mouseDelta() const { return mouseDelta_; }
    bool GetMouseButtonDown(int button) const;  // went down in this frame
    bool GetMouseButton(int button) const;      // is held
    bool GetMouseButtonUp(int button) const;    // went up in this frame

    // A pointer went down in this frame: the mouse's main button or any finger.
    bool AnyPointerWentDown() const;

    // The wheel steps, the trackpad pinch factor (1: none) and the back key of this frame.
    float mouseScroll() const { return mouseScroll_; }
    float pointerZoom() const { return pointerZoom_; }
    bool backPressed() const { return backPressed_; }

  private:
    struct Pending {
        enum class Kind { TouchDown, TouchMove, TouchUp, TouchCancel, MouseMove, MouseButton };
        Kind kind;
        int id;  // touch id, or mouse button
        Vec2 position;
        bool down;
    };
    struct Button {
        bool held = false, wentDown = false, wentUp = false;
    };

    Touch* FindTouchMutable(int id);
    bool HasPendingTouch(int id) const;
    bool HasPendingMouse() const;
    bool AnyMouseButtonWentDown() const;
    void Defer(Pending p) { pending_.push_back(p); }
    void EndTouch(int id, Vec2 position, bool cancel, bool hasPosition);
    void Apply(const Pending& p);

    std::vector<Touch> touches_;
    Vec2 mousePosition_;
    Vec2 mouseDelta_;
    float mouseScroll_ = 0;
    float pointerZoom_ = 1;
    bool backPressed_ = false;
    Button buttons_[kMouseButtons];
    std::vector<Pending> pending_;
};

}  // namespace qw
