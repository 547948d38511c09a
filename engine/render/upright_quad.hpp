#pragma once
// The upright rectangles of a draw command: two triangles (a, b, c) (a, c, d) whose corners
// form a rectangle with the screen's axes, whose texture coordinates do the same with the
// texture's and land on whole texels, in one colour. That is every quad the UI makes (corners
// top-left, top-right, bottom-right, bottom-left), mirrored along either axis or not; a
// renderer draws it as one copy of a texel rectangle (or a filled rectangle without a texture)
// instead of two triangles. Rotated, sheared, unevenly coloured quads and texture coordinates
// between texels are not upright rectangles.
#include <cstddef>

#include "engine/render/draw_list.hpp"

namespace qw {

struct UprightQuad {
    Rect dst;  // window pixels
    // The texel rectangle it shows (left, top, width, height), when textured.
    int srcX = 0, srcY = 0, srcW = 0, srcH = 0;
    bool mirrorX = false;  // the texture's left edge drawn at the rectangle's right
    bool mirrorY = false;  // the texture's top edge drawn at the rectangle's bottom
    Color color;
};

// Whether the six indices of cmd from index first are an upright rectangle, for a texture of
// textureWidth x textureHeight texels (0 x 0: untextured); out is set when they are.
bool FindUprightQuad(const DrawCommand& cmd, std::size_t first, int textureWidth, int textureHeight,
                     UprightQuad& out);

}  // namespace qw
