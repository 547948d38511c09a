#include "engine/render/draw_list.hpp"

namespace qw {

void DrawList::Add(const std::shared_ptr<Texture>& texture, const DrawVertex* vertices,
                   int vertexCount, const int* indices, int indexCount, const Rect* clip) {
    const bool wantClip = clip != nullptr;
    const bool join = !commands.empty() && commands.back().texture == texture &&
                      commands.back().clip == wantClip &&
                      (!wantClip || commands.back().clipRect == *clip);
    if (!join) {
        commands.emplace_back();
        commands.back().texture = texture;
        commands.back().clip = wantClip;
        if (wantClip) commands.back().clipRect = *clip;
    }
    DrawCommand& cmd = commands.back();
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
