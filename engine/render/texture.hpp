#pragma once
// Pixel data on the CPU side. Textures are plain shared data: the asset loader and the video
// player fill them, the renderer uploads each one (again whenever its version changes).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.hpp"

namespace qw {

struct Texture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4 bytes, rows top to bottom
    std::uint64_t version = 0;       // bumped by whoever changes the pixels
    std::uint64_t uid = NextUid();   // stable identity for the renderer's upload cache
    std::string name;

    static std::shared_ptr<Texture> Create(int w, int h, std::string name = {});
    // Sets every pixel to one colour (a render texture's "clear").
    void Clear(Color c);
    void Touch() { ++version; }
    std::uint8_t* Pixel(int x, int y) {
        return rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4;
    }

  private:
    static std::uint64_t NextUid();
};

// The widths of a sprite's edges that stay unscaled when the sprite is drawn sliced (9-slice),
// in sprite pixels.
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
    constexpr bool operator==(const SpriteBorder&) const = default;
    constexpr bool IsZero() const { return left <= 0 && bottom <= 0 && right <= 0 && top <= 0; }
};

// A region of a texture drawn as a picture. Its size in UI units is its pixel size; content
// objects (sprite renderers) use pixelsPerUnit to convert.
struct Sprite {
    std::shared_ptr<Texture> texture;
    Rect rect;               // pixel rectangle inside the texture (x, y from the top-left)
    Vec2 pivot{0.5f, 0.5f};  // normalised, (0, 0) bottom-left
    float pixelsPerUnit = 100;
    std::string name;
    SpriteBorder border;  // 9-slice edges; all zero for a sprite that is never sliced

    Vec2 size() const { return {rect.w, rect.h}; }
    static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture> tex, std::string name = {});
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace qw
