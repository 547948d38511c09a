#pragma once
// Reading a built draw list back in tests.
#include <cmath>
#include <vector>

#include "engine/render/draw_list.hpp"
#include "engine/ui/ui_renderer.hpp"

namespace qw::test {

inline DrawList BuildDrawList(const World& world) {
    DrawList list;
    UiRenderer renderer;
    renderer.Build(world, list);
    return list;
}

// The vertices of every command, in order.
inline std::vector<DrawVertex> AllVertices(const DrawList& list) {
    std::vector<DrawVertex> out;
    for (const DrawCommand& c : list.commands)
        out.insert(out.end(), c.vertices.begin(), c.vertices.end());
    return out;
}

// Total area covered by a command's triangles, in square pixels.
inline float TriangleArea(const DrawCommand& c) {
    float sum = 0;
    for (std::size_t i = 0; i + 2 < c.indices.size(); i += 3) {
        const Vec2 a = c.vertices[static_cast<std::size_t>(c.indices[i])].pos;
        const Vec2 b = c.vertices[static_cast<std::size_t>(c.indices[i + 1])].pos;
        const Vec2 d = c.vertices[static_cast<std::size_t>(c.indices[i + 2])].pos;
        sum += std::fabs((b.x - a.x) * (d.y - a.y) - (d.x - a.x) * (b.y - a.y)) / 2;
    }
    return sum;
}

}  // namespace qw::test
