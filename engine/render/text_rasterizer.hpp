#pragma once
// Turns a string into a texture of white glyphs with alpha (tinted when drawn). The SDL_ttf
// implementation is a world service; the Text component asks it for its texture.
#include <memory>
#include <string>

#include "engine/core/math.hpp"
#include "engine/render/texture.hpp"

namespace qw {

enum class HorizontalAlign { Left, Center, Right };

struct TextRequest {
    std::string font = "font/main";                 // resource path of a TTF font
    int size = 40;                                  // pixel height of the font
    std::string text;                               // UTF-8; '\n' breaks lines
    float wrapWidth = 0;                            // wrap at this width in pixels; 0 = no wrapping
    HorizontalAlign align = HorizontalAlign::Left;  // of the lines within the texture
    bool operator==(const TextRequest&) const = default;
};

class TextRasterizer {
  public:
    virtual ~TextRasterizer() = default;
    // Never null; an empty string gives a 1 x 1 transparent texture. A font that cannot be
    // loaded is logged once (naming the font) and a fallback font is used.
    virtual std::shared_ptr<Texture> Rasterize(const TextRequest& request) = 0;
    virtual Vec2 Measure(const TextRequest& request) = 0;
};

}  // namespace qw
