/*
 * Clears textures, or exchanges their sizes together with their pixel buffers so dimensions keep
 * matching the data.
 */
#include "engine/video/render_texture.hpp"

#include <utility>

namespace qw {

void ClearRenderTexture(Texture& texture, Color colour) {
    texture.Clear(colour);
}

void SwapPixels(Texture& a, Texture& b) {
    std::swap(a.width, b.width);
    std::swap(a.height, b.height);
    a.rgba.swap(b.rgba);
    a.Touch();
    b.Touch();
}

}  // namespace qw
