#pragma once
// UiRenderer: turns the visible UI into the frame's draw list. It walks every active canvas
// depth-first (parents under children, later siblings on top), asks each enabled graphic for
// its triangles, and writes them in window pixels (origin top-left, y down) with the
// canvas-group alpha applied and the clip rectangles of RectMasks. The draw list takes the
// window size of the first canvas.
#include "engine/render/draw_list.hpp"

namespace qw {

class World;

class UiRenderer {
  public:
    void Build(const World& world, DrawList& out);
};

}  // namespace qw
