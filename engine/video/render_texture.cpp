#include "engine/video/render_texture.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace qw {

void ClearRenderTexture(Texture& texture, Color colour) {
    texture.Clear(colour);
}

void CopyScaled(const Texture& src, Texture& dst) {
    if (src.width <= 0 || src.height <= 0) return;
    if (dst.width <= 0 || dst.height <= 0) {
        dst.width = src.width;
        dst.height = src.height;
    }
    dst.rgba.resize(static_cast<std::size_t>(dst.width) * static_cast<std::size_t>(dst.height) * 4);
    if (dst.width == src.width && dst.height == src.height) {
        std::memcpy(dst.rgba.data(), src.rgba.data(), dst.rgba.size());
        dst.Touch();
        return;
    }
    // Sample at pixel centres, clamping at the borders.
    const float sx = static_cast<float>(src.width) / static_cast<float>(dst.width);
    const float sy = static_cast<float>(src.height) / static_cast<float>(dst.height);
    auto at = [&](int x, int y) {
        return src.rgba.data() + (static_cast<std::size_t>(y) * src.width + x) * 4;
    };
    for (int y = 0; y < dst.height; ++y) {
        const float fy = std::max(0.f, (static_cast<float>(y) + 0.5f) * sy - 0.5f);
        const int y0 = std::min(static_cast<int>(fy), src.height - 1);
        const int y1 = std::min(y0 + 1, src.height - 1);
        const float ty = fy - static_cast<float>(y0);
        for (int x = 0; x < dst.width; ++x) {
            const float fx = std::max(0.f, (static_cast<float>(x) + 0.5f) * sx - 0.5f);
            const int x0 = std::min(static_cast<int>(fx), src.width - 1);
            const int x1 = std::min(x0 + 1, src.width - 1);
            const float tx = fx - static_cast<float>(x0);
            std::uint8_t* out = dst.Pixel(x, y);
            for (int c = 0; c < 4; ++c) {
                const float top = Lerp(at(x0, y0)[c], at(x1, y0)[c], tx);
                const float bottom = Lerp(at(x0, y1)[c], at(x1, y1)[c], tx);
                out[c] = static_cast<std::uint8_t>(std::lround(Lerp(top, bottom, ty)));
            }
        }
    }
    dst.Touch();
}

}  // namespace qw
