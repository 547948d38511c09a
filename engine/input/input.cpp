/*
 * Platform events change the current frame's state at once, unless that would hide a press or
 * release already shown in this frame. Such events go into pending_, and later events of the same
 * touch, or of the mouse, queue behind them to keep their order. BeginFrame clears the per-frame
 * values and then sends the queue through the same public methods, which may defer an event again.
 */
#include "engine/input/input.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace qw {

void Input::BeginFrame() {
    // Ended touches must go before the replay, or a waiting press with the same id would find the
    // old touch and be deferred once more.
    std::erase_if(touches_, [](const Touch& t) { return !t.IsDown(); });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    mouseDelta_ = {};
    mouseScroll_ = 0;
    pointerZoom_ = 1;
    backPressed_ = false;
    for (Button& b : buttons_) b.wentDown = b.wentUp = false;

    // The queue is emptied first because the handlers look into it: an event would otherwise find
    // itself waiting and never be applied. A touch going down, up, down and up within one frame
    // shows as Began, Ended, Began and Ended over four frames.
    std::vector<Pending> replay = std::move(pending_);
    pending_.clear();
    for (const Pending& p : replay) Apply(p);
}

void Input::Apply(const Pending& p) {
    switch (p.kind) {
        case Pending::Kind::TouchDown:
            TouchDown(p.id, p.position);
            break;
        case Pending::Kind::TouchMove:
            TouchMove(p.id, p.position);
            break;
        case Pending::Kind::TouchUp:
            TouchUp(p.id, p.position);
            break;
        case Pending::Kind::TouchCancel:
            TouchCancel(p.id);
            break;
        case Pending::Kind::MouseMove:
            MouseMove(p.position);
            break;
        case Pending::Kind::MouseButton:
            // For mouse buttons, id carries the button number.
            MouseButton(p.position, p.down, p.id);
            break;
    }
}

Touch* Input::FindTouchMutable(int id) {
    for (Touch& t : touches_)
        if (t.fingerId == id) return &t;
    return nullptr;
}

const Touch* Input::FindTouch(int id) const {
    for (const Touch& t : touches_)
        if (t.fingerId == id) return &t;
    return nullptr;
}

int Input::touchesDown() const {
    return static_cast<int>(
        std::count_if(touches_.begin(), touches_.end(), [](const Touch& t) { return t.IsDown(); }));
}

bool Input::HasPendingTouch(int id) const {
    return std::any_of(pending_.begin(), pending_.end(), [id](const Pending& p) {
        return p.kind != Pending::Kind::MouseMove && p.kind != Pending::Kind::MouseButton &&
               p.id == id;
    });
}

bool Input::HasPendingMouse() const {
    return std::any_of(pending_.begin(), pending_.end(), [](const Pending& p) {
        return p.kind == Pending::Kind::MouseMove || p.kind == Pending::Kind::MouseButton;
    });
}

bool Input::AnyMouseButtonWentDown() const {
    return std::any_of(std::begin(buttons_), std::end(buttons_),
                       [](const Button& b) { return b.wentDown; });
}

void Input::TouchDown(int id, Vec2 position) {
    // An earlier event of this touch is still waiting, so this one must wait behind it.
    if (HasPendingTouch(id)) return Defer({Pending::Kind::TouchDown, id, position, true});
    if (Touch* t = FindTouchMutable(id)) {
        // Lifted in this frame: the new press is the next frame's. Still down: a repeated
        // press is only a move.
        if (!t->IsDown()) return Defer({Pending::Kind::TouchDown, id, position, true});
        return TouchMove(id, position);
    }
    touches_.push_back(Touch{id, position, {}, TouchPhase::Began});
}

void Input::TouchMove(int id, Vec2 position) {
    if (HasPendingTouch(id)) return Defer({Pending::Kind::TouchMove, id, position, false});
    Touch* t = FindTouchMutable(id);
    // Moves of an unknown or already ended touch are dropped.
    if (!t || !t->IsDown()) return;
    if (t->phase == TouchPhase::Began)
        return Defer({Pending::Kind::TouchMove, id, position, false});
    if (position == t->position) return;
    // Several moves in one frame add up: from x 10 to 13 and then 18 gives a delta of 8.
    t->deltaPosition += position - t->position;
    t->position = position;
    t->phase = TouchPhase::Moved;
}

void Input::TouchUp(int id, Vec2 position) {
    EndTouch(id, position, false, true);
}

void Input::TouchCancel(int id) {
    EndTouch(id, {}, true, false);
}

void Input::EndTouch(int id, Vec2 position, bool cancel, bool hasPosition) {
    const auto kind = cancel ? Pending::Kind::TouchCancel : Pending::Kind::TouchUp;
    if (HasPendingTouch(id)) return Defer({kind, id, position, false});
    Touch* t = FindTouchMutable(id);
    if (!t || !t->IsDown()) return;
    // The press keeps this frame to itself, and the end shows in the next.
    if (t->phase == TouchPhase::Began) return Defer({kind, id, position, false});
    // A cancel brings no position, so the touch stays where it last was.
    if (hasPosition) {
        t->deltaPosition += position - t->position;
        t->position = position;
    }
    t->phase = cancel ? TouchPhase::Canceled : TouchPhase::Ended;
}

void Input::CancelAllTouches() {
    // Waiting touch events are dropped so that the next frame cannot replay a press after the
    // cancel. Waiting mouse events stay.
    std::erase_if(pending_, [](const Pending& p) {
        return p.kind != Pending::Kind::MouseMove && p.kind != Pending::Kind::MouseButton;
    });
    // A touch that began in this frame is removed outright; older ones stay listed as Canceled
    // until the next BeginFrame.
    std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Began; });
    for (Touch& t : touches_)
        if (t.IsDown()) t.phase = TouchPhase::Canceled;
}

void Input::MouseMove(Vec2 position) {
    // This comes before the comparison below because the waiting events may still change
    // mousePosition_.
    if (HasPendingMouse()) return Defer({Pending::Kind::MouseMove, 0, position, false});
    if (position == mousePosition_) return;
    // The mouse stays where it was pressed for the frame of the press.
    if (AnyMouseButtonWentDown()) return Defer({Pending::Kind::MouseMove, 0, position, false});
    mouseDelta_ += position - mousePosition_;
    mousePosition_ = position;
}

void Input::MouseButton(Vec2 position, bool down, int button) {
    if (button < 0 || button >= kMouseButtons) return;
    Button& b = buttons_[button];
    // An event waits if the mouse queue is not empty, if the same button already changed the
    // opposite way in this frame, or if it would move the mouse during the frame of a press.
    if (HasPendingMouse() || (down && b.wentUp) || (!down && b.wentDown) ||
        (position != mousePosition_ && AnyMouseButtonWentDown()))
        return Defer({Pending::Kind::MouseButton, button, position, down});
    // The conditions above ensure that this move is applied at once and not deferred, so the
    // button changes at its own position.
    MouseMove(position);
    // A repeated press or release only moves the mouse.
    if (down == b.held) return;
    b.held = down;
    (down ? b.wentDown : b.wentUp) = true;
}

bool Input::GetMouseButtonDown(int button) const {
    return button >= 0 && button < kMouseButtons && buttons_[button].wentDown;
}
bool Input::GetMouseButton(int button) const {
    return button >= 0 && button < kMouseButtons && buttons_[button].held;
}
bool Input::GetMouseButtonUp(int button) const {
    return button >= 0 && button < kMouseButtons && buttons_[button].wentUp;
}

bool Input::AnyPointerWentDown() const {
    if (GetMouseButtonDown(0)) return true;
    return std::any_of(touches_.begin(), touches_.end(),
                       [](const Touch& t) { return t.phase == TouchPhase::Began; });
}

void Input::MouseScroll(float steps) {
    // A NaN or infinity would spoil the sum for the rest of the frame.
    if (std::isfinite(steps)) mouseScroll_ += steps;
}

void Input::PointerZoom(float factor) {
    // Factors multiply, so 1.5 followed by 2 gives 3. A factor of zero or below would make the
    // product useless as a scale.
    if (std::isfinite(factor) && factor > 0) pointerZoom_ *= factor;
}

void Input::BackPressed() {
    backPressed_ = true;
}

}  // namespace qw
