/*
 * Batches triangles into draw commands and recycles the commands' buffers between frames. Only the
 * last command is a candidate for joining, so the order of the Add calls remains the draw order.
 */
#include "engine/render/draw_list.hpp"

#include <utility>

namespace qw {

void DrawList::Clear() {
    for (DrawCommand& c : commands) {
        // A spare must not keep its texture alive, while clear() on the two vectors leaves their
        // capacity for Add to reuse.
        c.texture.reset();
        c.vertices.clear();
        c.indices.clear();
        c.clip = false;
        c.clipRect = {};
        spareCommands.push_back(std::move(c));
    }
    commands.clear();
}

void DrawList::Add(const std::shared_ptr<Texture>& texture, const DrawVertex* vertices,
                   int vertexCount, const int* indices, int indexCount, const Rect* clip) {
    const bool wantClip = clip != nullptr;
    const bool join = !commands.empty() && commands.back().texture == texture &&
                      commands.back().clip == wantClip &&
                      (!wantClip || commands.back().clipRect == *clip);
    if (!join) {
        if (spareCommands.empty()) {
            commands.emplace_back();
        } else {
            commands.push_back(std::move(spareCommands.back()));
            spareCommands.pop_back();
        }
        commands.back().texture = texture;
        commands.back().clip = wantClip;
        if (wantClip) commands.back().clipRect = *clip;
    }
    DrawCommand& cmd = commands.back();
    // Incoming indices count from this call's first vertex. After two quads in the command base is
    // 8, so 0, 1, 2, 0, 2, 3 is stored as 8, 9, 10, 8, 10, 11.
    const int base = static_cast<int>(cmd.vertices.size());
    cmd.vertices.insert(cmd.vertices.end(), vertices, vertices + vertexCount);
    for (int i = 0; i < indexCount; ++i) cmd.indices.push_back(base + indices[i]);
}

void DrawList::AddQuad(const std::shared_ptr<Texture>& texture, const DrawVertex (&corners)[4],
                       const Rect* clip) {
    static constexpr int kIdx[6] = {0, 1, 2, 0, 2, 3};
    Add(texture, corners, 4, kIdx, 6, clip);
}

}  // namespace qw
