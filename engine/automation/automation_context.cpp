/*
 * Turns scripted gestures into pointer events and the frames that carry them. Events pass through
 * QueuePointer, which checks them against down_, the pointers now held, updates that list and
 * calls Deliver. The single-pointer helpers then run one frame, and the gestures build on them, or
 * on QueuePointer directly where two fingers must act in the same frame.
 */
#include "engine/automation/automation_context.hpp"

#include <algorithm>
#include <cmath>

#include "engine/ui/events/pointer_events.hpp"

namespace qw {
namespace {

std::string PointerName(int pointer) {
    return pointer == kMousePointerId ? std::string("the mouse button")
                                      : "finger " + std::to_string(pointer);
}

}  // namespace

bool AutomationContext::IsDown(int pointer) const {
    return std::find(down_.begin(), down_.end(), pointer) != down_.end();
}

int AutomationContext::FreeFinger() const {
    // With fingers 0 and 2 down this gives 1.
    int id = 0;
    while (IsDown(id)) ++id;
    return id;
}

std::string AutomationContext::QueuePointer(const PointerInput& input) {
    if (input.pointer < 0 && input.pointer != kMousePointerId)
        return "bad finger id " + std::to_string(input.pointer);
    const bool down = IsDown(input.pointer);
    switch (input.action) {
        case PointerAction::Down:
            if (down) return PointerName(input.pointer) + " is already down";
            // The list changes when the event is queued, not when its frame runs, so a later call
            // before that frame already sees this pointer as down.
            down_.push_back(input.pointer);
            break;
        case PointerAction::Move:
            // The mouse may move with its button up; a finger must be pressed first.
            if (!down && input.pointer != kMousePointerId)
                return PointerName(input.pointer) + " is not down";
            break;
        case PointerAction::Up:
            if (!down) return PointerName(input.pointer) + " is not down";
            down_.erase(std::find(down_.begin(), down_.end(), input.pointer));
            break;
        case PointerAction::Scroll:
        case PointerAction::Zoom:
        case PointerAction::Back:
            break;
    }
    Deliver(input);
    return {};
}

std::string AutomationContext::PressScreen(int finger, Vec2 screen) {
    std::string error = QueuePointer({finger, PointerAction::Down, screen});
    if (error.empty()) RunFrames(1);
    return error;
}

std::string AutomationContext::MoveScreen(int finger, Vec2 screen) {
    std::string error = QueuePointer({finger, PointerAction::Move, screen});
    if (error.empty()) RunFrames(1);
    return error;
}

std::string AutomationContext::ReleaseScreen(int finger, Vec2 screen) {
    std::string error = QueuePointer({finger, PointerAction::Up, screen});
    if (error.empty()) RunFrames(1);
    return error;
}

std::string AutomationContext::MouseDown(Vec2 reference) {
    return PressScreen(kMousePointerId, ReferenceToScreen(reference));
}

std::string AutomationContext::MouseUp(Vec2 reference) {
    return ReleaseScreen(kMousePointerId, ReferenceToScreen(reference));
}

void AutomationContext::MouseMove(Vec2 reference) {
    // The result can be dropped because QueuePointer refuses no move of the mouse.
    MoveScreen(kMousePointerId, ReferenceToScreen(reference));
}

void AutomationContext::Wheel(Vec2 reference, float steps) {
    QueuePointer({kMousePointerId, PointerAction::Scroll, ReferenceToScreen(reference), steps});
    RunFrames(1);
}

void AutomationContext::TrackpadPinch(Vec2 reference, float factor) {
    QueuePointer({kMousePointerId, PointerAction::Zoom, ReferenceToScreen(reference), factor});
    RunFrames(1);
}

void AutomationContext::PressBack() {
    QueuePointer({kMousePointerId, PointerAction::Back, {}, 0});
    RunFrames(1);
}

void AutomationContext::TapScreen(Vec2 screen) {
    const int finger = FreeFinger();
    PressScreen(finger, screen);
    ReleaseScreen(finger, screen);
}

int AutomationContext::StepsFor(float seconds) const {
    const float dt = frameTime();
    // The negated comparisons also catch NaN, before it reaches the division.
    if (!(seconds > 0) || !(dt > 0)) return 1;
    // 0.5 s at 0.02 s a frame gives 25 steps; 0.005 s rounds to 0 and is raised to 1, so callers
    // can divide by the result.
    return std::max(1, static_cast<int>(std::lround(seconds / dt)));
}

void AutomationContext::DragScreen(Vec2 from, Vec2 to, float seconds) {
    const int finger = FreeFinger();
    PressScreen(finger, from);
    const int steps = StepsFor(seconds);
    // Starts at 1 because the press was already at `from`. With 4 steps k is 0.25, 0.5, 0.75 and
    // 1, so the finger reaches `to` before it is released.
    for (int i = 1; i <= steps; ++i) {
        const float k = static_cast<float>(i) / static_cast<float>(steps);
        MoveScreen(finger, from + (to - from) * k);
    }
    ReleaseScreen(finger, to);
}

void AutomationContext::PinchScreen(Vec2 centre, float spreadFrom, float spreadTo, float seconds) {
    const int a = FreeFinger();
    QueuePointer({a, PointerAction::Down, centre - Vec2{spreadFrom / 2, 0}});
    // Must come after the first finger's press is queued: only then is that id in down_, and this
    // search gives a different one.
    const int b = FreeFinger();
    QueuePointer({b, PointerAction::Down, centre + Vec2{spreadFrom / 2, 0}});
    RunFrames(1);
    const int steps = StepsFor(seconds);
    // Declared outside the loop so that the release uses the last spread moved to. From 100 to 200
    // in 4 steps it takes 125, 150, 175 and 200, each finger half of that from the centre.
    float spread = spreadFrom;
    for (int i = 1; i <= steps; ++i) {
        spread = Lerp(spreadFrom, spreadTo, static_cast<float>(i) / static_cast<float>(steps));
        QueuePointer({a, PointerAction::Move, centre - Vec2{spread / 2, 0}});
        QueuePointer({b, PointerAction::Move, centre + Vec2{spread / 2, 0}});
        RunFrames(1);
    }
    QueuePointer({a, PointerAction::Up, centre - Vec2{spread / 2, 0}});
    QueuePointer({b, PointerAction::Up, centre + Vec2{spread / 2, 0}});
    RunFrames(1);
}

void AutomationContext::Pinch(Vec2 centre, float spreadFrom, float spreadTo, float seconds) {
    // A spread is a length, so it is only scaled; the centre is a point and needs the whole
    // mapping.
    const float s = mapping().scale();
    PinchScreen(ReferenceToScreen(centre), spreadFrom * s, spreadTo * s, seconds);
}

}  // namespace qw
