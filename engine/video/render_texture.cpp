#include "engine/video/render_texture.hpp"

#include <utility>

namespace qw {

void ClearRenderTexture(Texture& texture, Color colour) {
    texture.Clear(colour);
}

void CopyFrame(const Texture& src, Texture& dst) {
    if (src.width <= 0 || src.height <= 0) return;
    dst.width = src.width;
    dst.height = src.height;
    dst.rgba = src.rgba;
    dst.Touch();
}

void SwapPixels(Texture& a, Texture& b) {
    std::swap(a.width, b.width);
    std::swap(a.height, b.height);
    a.rgba.swap(b.rgba);
    a.Touch();
    b.Touch();
}

}  // namespace qw
