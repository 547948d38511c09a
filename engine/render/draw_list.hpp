#pragma once
// The draw list: what one frame shows, as textured triangles in draw order. The UI builds
// it from the visible objects; the renderer draws it. Positions are window pixels (origin
// top-left, y down); uv is normalised over the texture; a null texture draws solid colour.
#include <memory>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/texture.hpp"

namespace qw {

struct DrawVertex {
    Vec2 pos;
    Color color;
    Vec2 uv;
    constexpr bool operator==(const DrawVertex&) const = default;
};

struct DrawCommand {
    std::shared_ptr<Texture> texture;  // null: untextured
    std::vector<DrawVertex> vertices;
    std::vector<int> indices;  // triangles, three indices each
    bool clip = false;
    Rect clipRect;  // window pixels, when clip is set
};

struct DrawList {
    int width = 0;  // window size in pixels
    int height = 0;
    Color clearColor = Color::Black();
    std::vector<DrawCommand> commands;
    // Emptied commands kept by Clear so the next frame reuses their buffers; never drawn.
    std::vector<DrawCommand> spareCommands;

    // Empties the list (the commands' buffers are kept for reuse).
    void Clear();
    // Appends triangles; joins the previous command when texture and clip match.
    void Add(const std::shared_ptr<Texture>& texture, const DrawVertex* vertices, int vertexCount,
             const int* indices, int indexCount, const Rect* clip = nullptr);
    // A quad from four corners in order top-left, top-right, bottom-right, bottom-left.
    void AddQuad(const std::shared_ptr<Texture>& texture, const DrawVertex (&corners)[4],
                 const Rect* clip = nullptr);
};

}  // namespace qw
