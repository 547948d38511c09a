/*
 * Recognises six indices that form an axis-aligned rectangle of one colour and describes it as a
 * destination rectangle, a source rectangle in texels and mirror flags. FindUprightQuad tests the
 * index pattern, positions, colours and then texture coordinates. A failed test returns false and
 * leaves out untouched, so the caller can still draw the triangles.
 */
#include "engine/render/upright_quad.hpp"

#include <algorithm>
#include <cmath>

namespace qw {
namespace {

// A whole texel coordinate for a texture coordinate, when it lands on one (within a thousandth
// of a texel): a copy of whole texels then shows what the triangles would.
bool WholeTexel(float uv, int size, int& out) {
    // Over 256 texels, 0.25 lands on 64, while 0.2501 gives 64.0256 and is refused.
    const float texel = uv * static_cast<float>(size);
    const float whole = std::round(texel);
    if (std::fabs(texel - whole) > 1e-3f) return false;
    out = static_cast<int>(whole);
    return true;
}

}  // namespace

bool FindUprightQuad(const DrawCommand& cmd, std::size_t first, int textureWidth, int textureHeight,
                     UprightQuad& out) {
    const std::vector<int>& idx = cmd.indices;
    // This is the pattern DrawList::AddQuad writes, 0, 1, 2, 0, 2, 3: the fourth index repeats the
    // first and the fifth the third, leaving the corners at entries 0, 1, 2 and 5.
    if (first + 6 > idx.size() || idx[first + 3] != idx[first] || idx[first + 4] != idx[first + 2])
        return false;
    const auto at = [&](std::size_t k) -> const DrawVertex& {
        return cmd.vertices[static_cast<std::size_t>(idx[first + k])];
    };
    const DrawVertex &a = at(0), &b = at(1), &c = at(2), &d = at(5);
    // Exact comparison on purpose of shape: a rotated or skewed quad has edges whose ends differ.
    if (a.pos.y != b.pos.y || c.pos.y != d.pos.y || a.pos.x != d.pos.x || b.pos.x != c.pos.x)
        return false;
    if (!(a.color == b.color) || !(a.color == c.color) || !(a.color == d.color)) return false;
    const float x0 = std::min(a.pos.x, b.pos.x), x1 = std::max(a.pos.x, b.pos.x);
    const float y0 = std::min(a.pos.y, d.pos.y), y1 = std::max(a.pos.y, d.pos.y);
    UprightQuad q;
    q.dst = {x0, y0, x1 - x0, y1 - y0};
    q.color = a.color;
    // With a texture size of 0 the source fields keep their defaults.
    if (textureWidth > 0 && textureHeight > 0) {
        if (a.uv.y != b.uv.y || c.uv.y != d.uv.y || a.uv.x != d.uv.x || b.uv.x != c.uv.x)
            return false;
        int u0 = 0, u1 = 0, v0 = 0, v1 = 0;
        if (!WholeTexel(std::min(a.uv.x, b.uv.x), textureWidth, u0) ||
            !WholeTexel(std::max(a.uv.x, b.uv.x), textureWidth, u1) ||
            !WholeTexel(std::min(a.uv.y, d.uv.y), textureHeight, v0) ||
            !WholeTexel(std::max(a.uv.y, d.uv.y), textureHeight, v1))
            return false;
        if (u1 <= u0 || v1 <= v0) return false;  // no texels: left to the triangles
        q.srcX = u0;
        q.srcY = v0;
        q.srcW = u1 - u0;
        q.srcH = v1 - v0;
        // Mirrored when position and uv run in opposite directions: x from 100 to 0 with u from 0
        // to 1 gives -100 * 1 < 0. If both are reversed the signs cancel.
        q.mirrorX = (b.pos.x - a.pos.x) * (b.uv.x - a.uv.x) < 0;
        q.mirrorY = (d.pos.y - a.pos.y) * (d.uv.y - a.uv.y) < 0;
    }
    out = q;
    return true;
}

}  // namespace qw
