#pragma once
// WindowFill: stretches its object's rectangle over the whole window (a pixel beyond each edge),
// past the canvas's letterbox bars on every side, whatever the window's shape. For what must reach
// the window's edges (a background, a dimming veil) while everything else keeps the canvas's
// layout. It refits on showing and on every late update, so a window that changes size is followed
// on the next frame; a parent that is turned is not supported (the canvas and its fillings never
// are).
#include "engine/core/component.hpp"

namespace qw {

class WindowFill : public Component {
  public:
    // Sets the rectangle's anchors and offsets now, from the canvas's window size and the
    // parent's rectangle on screen. Does nothing outside a canvas.
    void Fit();

  protected:
    void OnShow() override { Fit(); }
    void OnLateUpdate() override { Fit(); }
};

}  // namespace qw
