#pragma once
// The triangles a graphic emits, in its local space, before the UI renderer maps them to
// window pixels.
#include <vector>

#include "engine/core/math.hpp"

namespace qw {

// Texture coordinates at the edges of a local rectangle (u grows right; v follows the texture,
// whose rows run top to bottom, so v at the bottom edge is usually the larger one).
struct UvBox {
    float left = 0, bottom = 1, right = 1, top = 0;
    Vec2 At(float nx, float ny) const { return {Lerp(left, right, nx), Lerp(bottom, top, ny)}; }
};

struct UiVertex {
    Vec2 pos;  // local space of the graphic
    Vec2 uv;
};

struct UiMesh {
    std::vector<UiVertex> vertices;
    std::vector<int> indices;

    void Clear() {
        vertices.clear();
        indices.clear();
    }
    bool empty() const { return indices.empty(); }
    // A quad over rect with the given texture coordinates.
    void AddQuad(const Rect& rect, const UvBox& uv);
    // A quad over part of rect: the normalised sub-rectangle (nx0, ny0)-(nx1, ny1), with the
    // texture coordinates that part has in the whole.
    void AddSubQuad(const Rect& rect, const UvBox& uv, float nx0, float ny0, float nx1, float ny1);
};

}  // namespace qw
