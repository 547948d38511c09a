/*
 * Turns SDL events into calls on the engine's Input, one event at a time, after converting
 * positions to y-up pixels with the geometry passed in. The one thing kept between events is
 * fingers_, which pairs a finger that is down with a small id: a press adds an entry, moves look
 * it up, a lift or a focus loss removes it. The device type decides whether fingers count as
 * touches or their gesture as a zoom, so one pinch is not reported both ways.
 */
#include "platform/sdl/sdl_input_mapper.hpp"

#include <SDL2/SDL.h>

#include <algorithm>

#include "engine/input/input.hpp"

namespace qw {
namespace {

// SDL_BUTTON_LEFT, MIDDLE, RIGHT to the engine's 0 (main), 2, 1; -1 for the others.
int EngineButton(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

// A trackpad's spread change (SDL's normalised dDist) to a pinch factor, about as much zoom
// for the fingers' travel as a pinch on a phone's screen gives.
constexpr float kTrackpadPinchGain = 4;

// Fingers on a touch screen; a trackpad's fingers (an indirect device) move the mouse and
// pinch instead, and are no touches. A device SDL does not list counts as a touch screen.
bool IsTouchScreen(SDL_TouchID device) {
    for (int i = 0, n = SDL_GetNumTouchDevices(); i < n; ++i) {
        if (SDL_GetTouchDevice(i) != device) continue;
        const SDL_TouchDeviceType type = SDL_GetTouchDeviceType(device);
        return type != SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE &&
               type != SDL_TOUCH_DEVICE_INDIRECT_RELATIVE;
    }
    return true;
}

Vec2 FingerToScreen(float nx, float ny, const WindowGeometry& window) {
    const float w = static_cast<float>(window.pixelWidth);
    const float h = static_cast<float>(window.pixelHeight);
    // Fingers come as fractions of the window from the top: ny 0.25 in 960 pixels gives y 720.
    return {nx * w, h - ny * h};
}

}  // namespace

// On a high-density display a 540 x 960 window may have 1080 x 1920 pixels; both factors are then
// 2 and the point (100, 200) becomes (200, 1520). A zero window size gives factor 1 in place of a
// division by zero.
Vec2 WindowPointToScreen(float x, float y, const WindowGeometry& window) {
    const float sx = window.width > 0
                         ? static_cast<float>(window.pixelWidth) / static_cast<float>(window.width)
                         : 1.f;
    const float sy = window.height > 0 ? static_cast<float>(window.pixelHeight) /
                                             static_cast<float>(window.height)
                                       : 1.f;
    return {x * sx, static_cast<float>(window.pixelHeight) - y * sy};
}

int SdlInputMapper::Find(std::int64_t sdlId) const {
    for (const FingerMap& f : fingers_)
        if (f.sdlId == sdlId) return f.id;
    return -1;
}

// A finger already known keeps its id, so a repeated press adds no second entry. Otherwise ids are
// tried from 0 up: with 0 and 2 in use the new finger gets 1.
int SdlInputMapper::Acquire(std::int64_t sdlId) {
    if (const int known = Find(sdlId); known >= 0) return known;
    int id = 0;
    while (std::any_of(fingers_.begin(), fingers_.end(),
                       [id](const FingerMap& f) { return f.id == id; }))
        ++id;
    fingers_.push_back({sdlId, id});
    return id;
}

void SdlInputMapper::Drop(std::int64_t sdlId) {
    fingers_.erase(std::remove_if(fingers_.begin(), fingers_.end(),
                                  [sdlId](const FingerMap& f) { return f.sdlId == sdlId; }),
                   fingers_.end());
}

// Input and the finger map are cleared together. Fingers still on the glass are then unknown, so
// their later moves and lifts are ignored until they press again.
void SdlInputMapper::CancelAll(Input& input) {
    input.CancelAllTouches();
    fingers_.clear();
}

bool SdlInputMapper::Handle(const SDL_Event& event, Input& input, const WindowGeometry& window) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return false;
            input.MouseMove(WindowPointToScreen(static_cast<float>(event.motion.x),
                                                static_cast<float>(event.motion.y), window));
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID) return false;
            const int button = EngineButton(event.button.button);
            if (button < 0) return false;
            input.MouseButton(WindowPointToScreen(static_cast<float>(event.button.x),
                                                  static_cast<float>(event.button.y), window),
                              event.type == SDL_MOUSEBUTTONDOWN, button);
            return true;
        }
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) return false;
            float steps = event.wheel.preciseY;
            // A flipped wheel reports its direction reversed (natural scrolling); the sign is
            // turned back so that a positive count means the same either way.
            if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) steps = -steps;
            input.MouseScroll(steps);
            return true;
        }
        case SDL_MULTIGESTURE: {
            if (IsTouchScreen(event.mgesture.touchId)) return false;  // the touches pinch
            // A factor of 1 means no change: dDist 0.05 gives 1.2 and -0.05 gives 0.8.
            input.PointerZoom(1 + event.mgesture.dDist * kTrackpadPinchGain);
            return true;
        }
        case SDL_KEYDOWN:
            // Holding the key sends repeats; dropping them makes one press one back.
            if (event.key.repeat) return false;
            if (event.key.keysym.sym != SDLK_ESCAPE && event.key.keysym.sym != SDLK_AC_BACK)
                return false;
            input.BackPressed();
            return true;
        case SDL_FINGERDOWN: {
            if (!IsTouchScreen(event.tfinger.touchId)) return false;
            const int id = Acquire(event.tfinger.fingerId);
            input.TouchDown(id, FingerToScreen(event.tfinger.x, event.tfinger.y, window));
            return true;
        }
        case SDL_FINGERMOTION: {
            if (!IsTouchScreen(event.tfinger.touchId)) return false;
            const int id = Find(event.tfinger.fingerId);
            if (id < 0) return false;
            input.TouchMove(id, FingerToScreen(event.tfinger.x, event.tfinger.y, window));
            return true;
        }
        case SDL_FINGERUP: {
            if (!IsTouchScreen(event.tfinger.touchId)) return false;
            // The id is looked up before Drop, since Input needs it for the lift; once dropped, it
            // is free for the next finger.
            const int id = Find(event.tfinger.fingerId);
            if (id < 0) return false;
            input.TouchUp(id, FingerToScreen(event.tfinger.x, event.tfinger.y, window));
            Drop(event.tfinger.fingerId);
            return true;
        }
        case SDL_WINDOWEVENT:
            if (event.window.event != SDL_WINDOWEVENT_FOCUS_LOST) return false;
            CancelAll(input);
            return true;
        default:
            return false;
    }
}

}  // namespace qw
