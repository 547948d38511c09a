#pragma once
// Reference coordinates: the 1080 x 1920 design canvas as a designer reads it off a
// screenshot, origin at the top-left and y down. The canvas is scaled to fit the window and
// centred (Canvas), so a reference point lands on the screen at
//   screen.x = width / 2  + (x - 540) * scale
//   screen.y = height / 2 + (960 - y) * scale      (screen: origin bottom-left, y up)
// with scale = min(width / 1080, height / 1920). Points in the letterbox bars map to reference
// points outside the canvas. With a bottom inset (a strip the canvas leaves free, Canvas) the
// same holds in the window above the strip: height is the window's less the inset, and screen y
// grows by the inset.
#include "engine/core/math.hpp"

namespace qw {

struct ReferenceMapping {
    int width = 1080;  // window size in pixels
    int height = 1920;
    float bottomInset = 0;  // pixels kept free along the bottom edge

    float scale() const;
    Vec2 ReferenceToScreen(Vec2 reference) const;
    Vec2 ScreenToReference(Vec2 screen) const;
    // The canvas's rectangle in screen space (inside the letterbox bars).
    Rect CanvasOnScreen() const;
};

}  // namespace qw
