/*
 * Gives textures their identities, allocates and fills their pixels, and wraps a whole texture as
 * a sprite.
 */
#include "engine/render/texture.hpp"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace qw {

std::uint64_t Texture::NextUid() {
    // Textures are also made on worker threads (pictures decoded ahead of their use).
    static std::atomic<std::uint64_t> next{0};
    // The first uid is 1, and the atomic increment keeps two threads from getting the same one.
    return ++next;
}

std::shared_ptr<Texture> Texture::Create(int w, int h, std::string name) {
    auto t = std::make_shared<Texture>();
    t->width = w;
    t->height = h;
    // Widening before the multiplication keeps a large w * h * 4 from overflowing int. The zeros
    // make the new texture fully transparent.
    t->rgba.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4, 0);
    t->name = std::move(name);
    return t;
}

void Texture::Clear(Color c) {
    auto byte = [](float v) {
        // Out-of-range channels are clamped first; 0.5 becomes 127.5 and rounds to 128.
        return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
    };
    const std::uint8_t px[4] = {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
    for (std::size_t i = 0; i < rgba.size(); i += 4)
        std::copy(px, px + 4, rgba.begin() + static_cast<std::ptrdiff_t>(i));
    Touch();
}

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture> tex, std::string name) {
    auto s = std::make_shared<Sprite>();
    s->rect = {0, 0, static_cast<float>(tex->width), static_cast<float>(tex->height)};
    s->name = name.empty() ? tex->name : std::move(name);
    // Moved last, because the lines above still read the size and name through tex.
    s->texture = std::move(tex);
    return s;
}

}  // namespace qw
