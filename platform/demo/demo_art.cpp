/*
 * Paints demo sprites pixel by pixel, with no art files. The card, disc and ring are white with
 * their shape held in alpha, computed from a signed distance to the edge and written with Put. The
 * street is painted back to front instead: an opaque sky and road first, then shapes blended over
 * them. Its variety comes from Hash, so the same size gives the same picture each time.
 */
#include "platform/demo/demo_art.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace qw::demo {
namespace {

std::uint8_t Byte(float v) {
    // Clamped before scaling, since a value past 1 would wrap in a byte; 0.5 becomes 127.5 and
    // rounds to 128.
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
}

void Put(Texture& t, int x, int y, Color c) {
    std::uint8_t* p = t.Pixel(x, y);
    p[0] = Byte(c.r);
    p[1] = Byte(c.g);
    p[2] = Byte(c.b);
    p[3] = Byte(c.a);
}

// Blends c over the pixel with coverage k.
void Blend(Texture& t, int x, int y, Color c, float k) {
    // Clipping here lets FillCircle run past the texture's edges without a check of its own.
    if (x < 0 || y < 0 || x >= t.width || y >= t.height || k <= 0) return;
    std::uint8_t* p = t.Pixel(x, y);
    const float a = std::clamp(c.a * k, 0.f, 1.f);
    p[0] = Byte(Lerp(static_cast<float>(p[0]) / 255.f, c.r, a));
    p[1] = Byte(Lerp(static_cast<float>(p[1]) / 255.f, c.g, a));
    p[2] = Byte(Lerp(static_cast<float>(p[2]) / 255.f, c.b, a));
    // The result is opaque whatever was there before. That suits the street, but would destroy the
    // card, disc and ring, whose alpha is their shape.
    p[3] = 255;
}

// Coverage of a pixel centre at signed distance d from an edge (inside negative).
float Coverage(float d) {
    // The edge is softened over one pixel: d = -0.5 gives 1, d = 0 gives 0.5 and d = 0.5 gives 0.
    return std::clamp(0.5f - d, 0.f, 1.f);
}

void FillRect(Texture& t, float x0, float y0, float x1, float y1, Color c) {
    // Bounds are cut to whole pixels and the upper one is left out: 2.9 to 5.2 fills columns 2, 3
    // and 4, while 3.2 to 3.8 fills none.
    for (int y = std::max(0, static_cast<int>(y0)); y < std::min(t.height, static_cast<int>(y1));
         ++y)
        for (int x = std::max(0, static_cast<int>(x0)); x < std::min(t.width, static_cast<int>(x1));
             ++x)
            Blend(t, x, y, c, 1);
}

void FillCircle(Texture& t, float cx, float cy, float r, Color c) {
    // One pixel more than the radius on each side, so the soft rim is not cut off.
    for (int y = static_cast<int>(cy - r - 1); y <= static_cast<int>(cy + r + 1); ++y)
        for (int x = static_cast<int>(cx - r - 1); x <= static_cast<int>(cx + r + 1); ++x) {
            const float d =
                std::hypot(static_cast<float>(x) + 0.5f - cx, static_cast<float>(y) + 0.5f - cy) -
                r;
            Blend(t, x, y, c, Coverage(d));
        }
}

SpritePtr Finish(std::shared_ptr<Texture> tex, const char* name, SpriteBorder border = {}) {
    tex->Touch();
    auto sprite = Sprite::FromTexture(std::move(tex), name);
    sprite->border = border;
    return sprite;
}

// Small deterministic noise in [0, 1).
float Hash(int x, int y) {
    // Unsigned arithmetic, so the products wrap in a defined way, also for negative coordinates.
    std::uint32_t h =
        static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xffff) / 65536.f;
}

}  // namespace

SpritePtr MakeRoundedCard(int radius) {
    const int size = radius * 2 + 4;
    auto tex = Texture::Create(size, size, "demo/card");
    const float r = static_cast<float>(radius);
    const float half = static_cast<float>(size) / 2;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Distance to a rounded square whose straight part is the middle 4 pixels.
            const float px = std::abs(static_cast<float>(x) + 0.5f - half) - (half - r);
            const float py = std::abs(static_cast<float>(y) + 0.5f - half) - (half - r);
            const float outside = std::hypot(std::max(px, 0.f), std::max(py, 0.f));
            // The first term counts outside the inner square, the second inside it. For radius 16
            // the texture is 36 wide: the corner pixel has px = py = 15.5, so d is about 5.9 and
            // it is clear; halfway along an edge d = -0.5 and it is solid.
            const float d = outside + std::min(std::max(px, py), 0.f) - r;
            Put(*tex, x, y, {1, 1, 1, Coverage(d)});
        }
    // For radius 16 the borders are 17, leaving 2 of the 36 pixels to stretch. They lie within the
    // straight part, so no curve is distorted.
    const float b = r + 1;
    return Finish(std::move(tex), "demo/card", {b, b, b, b});
}

SpritePtr MakeDisc(int size) {
    auto tex = Texture::Create(size, size, "demo/disc");
    const float c = static_cast<float>(size) / 2;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // The radius is one pixel short of half the size, which leaves room for the soft rim
            // inside the texture.
            const float d =
                std::hypot(static_cast<float>(x) + 0.5f - c, static_cast<float>(y) + 0.5f - c) -
                (c - 1);
            Put(*tex, x, y, {1, 1, 1, Coverage(d)});
        }
    return Finish(std::move(tex), "demo/disc");
}

SpritePtr MakeRing(int size, float thickness) {
    auto tex = Texture::Create(size, size, "demo/ring");
    const float c = static_cast<float>(size) / 2;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float r =
                std::hypot(static_cast<float>(x) + 0.5f - c, static_cast<float>(y) + 0.5f - c);
            const float outer = r - (c - 1);
            const float inner = (c - 1 - thickness) - r;
            // The larger distance wins, so a pixel must be within the outer circle and beyond the
            // inner one. For size 64 and thickness 6 the band runs from 25 to 31: r = 28 gives -3,
            // solid, and r = 20 gives 5, clear.
            Put(*tex, x, y, {1, 1, 1, Coverage(std::max(outer, inner))});
        }
    return Finish(std::move(tex), "demo/ring");
}

SpritePtr MakeStreetPicture(int width, int height) {
    auto tex = Texture::Create(width, height, "demo/street");
    Texture& t = *tex;
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    // Rows count downwards from the top, so the sky takes the upper 62% and the houses stand on
    // this line.
    const float horizon = h * 0.62f;

    // Dusk sky, and a road below.
    const Color skyTop = Color::Rgb(0x1b2440), skyLow = Color::Rgb(0xd9825b);
    for (int y = 0; y < height; ++y) {
        const float k = static_cast<float>(y) / horizon;
        const Color sky = Lerp(skyTop, skyLow, std::clamp(k, 0.f, 1.f));
        for (int x = 0; x < width; ++x) {
            Put(t, x, y, static_cast<float>(y) < horizon ? sky : Color::Rgb(0x2a2a31));
            // Roughly 7 pixels in 10,000 pass, in the upper 70% of the sky.
            if (static_cast<float>(y) < horizon * 0.7f && Hash(x, y) > 0.9993f)
                Put(t, x, y, Color::Rgb(0xfff4d6));
        }
    }
    FillCircle(t, w * 0.78f, horizon * 0.55f, h * 0.07f, Color::Rgb(0xffd27a));
    // Has the same colour as the disc beneath, so it leaves that as it is and shows as a halo
    // around it.
    FillCircle(t, w * 0.78f, horizon * 0.55f, h * 0.1f, Color::Rgb(0xffd27a, 0.25f));

    // A row of houses with lit windows.
    const Color walls[] = {Color::Rgb(0x5b3a4a), Color::Rgb(0x3f4f6b), Color::Rgb(0x6b5a3a),
                           Color::Rgb(0x44344f), Color::Rgb(0x35524a)};
    float x = w * 0.02f;
    // Runs until a house would start past the right edge; the last one may overhang and is
    // clipped.
    for (int i = 0; x < w; ++i) {
        // A different second argument for width and height keeps the two from rising and falling
        // together.
        const float hw = w * (0.11f + 0.05f * Hash(i, 7));
        const float hh = h * (0.22f + 0.16f * Hash(i, 3));
        const float top = horizon - hh;
        FillRect(t, x, top, x + hw, horizon, walls[i % 5]);
        // Roof.
        for (int row = 0; row < static_cast<int>(hh * 0.25f); ++row) {
            // Each row is one pixel higher and 0.9 narrower on both sides: row 10 runs from x + 5
            // to x + hw - 5. Once the sides cross, FillRect draws nothing.
            const float inset = static_cast<float>(row) * 0.9f;
            FillRect(t, x - 4 + inset, top - static_cast<float>(row), x + hw + 4 - inset,
                     top - static_cast<float>(row) + 1, Color::Rgb(0x2b1d22));
        }
        // Windows scale with the house: for hw = 100 they are 16 wide and start at 12.8, 43.2 and
        // 73.6, so three fit.
        const float win = hw * 0.16f;
        for (float wy = top + win; wy + win * 1.4f < horizon - win; wy += win * 2.1f)
            for (float wx = x + win * 0.8f; wx + win < x + hw - win * 0.5f; wx += win * 1.9f) {
                // Seeded by the window's own position; about 65% come out lit.
                const bool lit = Hash(static_cast<int>(wx), static_cast<int>(wy)) > 0.35f;
                FillRect(t, wx, wy, wx + win, wy + win * 1.4f,
                         lit ? Color::Rgb(0xffd98a) : Color::Rgb(0x1c1f2b));
                FillRect(t, wx + win * 0.45f, wy, wx + win * 0.55f, wy + win * 1.4f,
                         Color::Rgb(0x2b1d22));
            }
        // Door.
        FillRect(t, x + hw * 0.42f, horizon - hh * 0.28f, x + hw * 0.58f, horizon,
                 Color::Rgb(0x24161a));
        FillCircle(t, x + hw * 0.55f, horizon - hh * 0.14f, 2.5f, Color::Rgb(0xe8b04a));
        // The gap is part of the step, so at w = 1000 houses start 125 to 175 pixels apart.
        x += hw + w * 0.015f;
    }

    // Street lamps and a dashed road line.
    for (int i = 0; i < 5; ++i) {
        // Lamps stand at 10%, 30%, 50%, 70% and 90% of the width.
        const float lx = w * (0.1f + 0.2f * static_cast<float>(i));
        FillRect(t, lx - 3, horizon - h * 0.2f, lx + 3, horizon + h * 0.05f, Color::Rgb(0x15151a));
        FillCircle(t, lx, horizon - h * 0.2f, 16, Color::Rgb(0xfff0b0, 0.35f));
        FillCircle(t, lx, horizon - h * 0.2f, 8, Color::Rgb(0xfff0b0));
    }
    for (float dx = 0; dx < w; dx += w * 0.08f)
        FillRect(t, dx, h * 0.84f, dx + w * 0.045f, h * 0.84f + 8, Color::Rgb(0xe8d9a0));

    // A cat on the kerb and a clue on the road: details for the zoom.
    FillCircle(t, w * 0.33f, horizon + h * 0.03f, 14, Color::Rgb(0x111114));
    // Offsets and radii are fixed pixels while the position scales, so the cat keeps its size in a
    // larger picture.
    FillCircle(t, w * 0.33f + 14, horizon + h * 0.03f - 14, 9, Color::Rgb(0x111114));
    FillCircle(t, w * 0.33f + 17, horizon + h * 0.03f - 16, 2, Color::Rgb(0xc8f05a));
    FillCircle(t, w * 0.62f, h * 0.93f, 10, Color::Rgb(0xe8b04a));
    // Painted in the road's colour, which turns the disc beneath into a ring.
    FillCircle(t, w * 0.62f, h * 0.93f, 5, Color::Rgb(0x2a2a31));
    return Finish(std::move(tex), "demo/street");
}

}  // namespace qw::demo
