#pragma once
// Reports SDL's mouse and touch events to the engine's Input.
//
// SDL positions are y-down (mouse in window coordinates, fingers normalised over the window);
// the engine's screen space is window pixels with the origin at the bottom-left and y up.
// SDL's finger ids (large, device-chosen) become small touch ids >= 0, the lowest free one when
// a finger goes down, freed when it is lifted. Mouse events that SDL makes up from touches
// (SDL_TOUCH_MOUSEID) are dropped, so a touch is not also a click. Losing the window's focus
// cancels every touch. The mouse wheel scrolls, a trackpad's pinch (its fingers are no touches)
// zooms, and Esc or a phone's back button is the back key.
#include <cstdint>
#include <vector>

#include "engine/core/math.hpp"

union SDL_Event;

namespace qw {

class Input;

struct WindowGeometry {
    int width = 0;  // window size in SDL's window coordinates
    int height = 0;
    int pixelWidth = 0;  // drawable size in pixels (the renderer's output)
    int pixelHeight = 0;
};

class SdlInputMapper {
  public:
    // Reports event to input; false when it is not an event the mapper takes.
    bool Handle(const SDL_Event& event, Input& input, const WindowGeometry& window);
    // Cancels every touch and forgets the fingers.
    void CancelAll(Input& input);

    int fingersDown() const { return static_cast<int>(fingers_.size()); }

  private:
    struct FingerMap {
        std::int64_t sdlId;
        int id;
    };
    int Acquire(std::int64_t sdlId);
    int Find(std::int64_t sdlId) const;
    void Drop(std::int64_t sdlId);

    std::vector<FingerMap> fingers_;
};

// Window coordinates (y down) to screen pixels (y up).
Vec2 WindowPointToScreen(float x, float y, const WindowGeometry& window);

}  // namespace qw
