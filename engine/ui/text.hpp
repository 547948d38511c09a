#pragma once
// Text: a UTF-8 label drawn in its rectangle. The glyphs come from the world's
// TextRasterizer service as one texture, made again only when the text, font, size, wrap
// width or line alignment change; without the service the label draws nothing. The texture
// is made at the canvas's pixel scale, so labels stay sharp in any window size.
#include <memory>
#include <string>

#include "engine/render/text_rasterizer.hpp"
#include "engine/ui/graphic.hpp"

namespace qw {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// Wrap: lines break at the rectangle's width. Overflow: lines run past it.
enum class HorizontalWrapMode { Wrap, Overflow };

class Text : public Graphic {
  public:
    std::string text;
    std::string font = "font/main";  // resource path of a TTF font
    int fontSize = 40;               // in UI units
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;

    // The size the text needs at its font size, in UI units (unwrapped, or wrapped at the
    // rectangle's width in Wrap mode); zero without a rasterizer.
    Vec2 PreferredSize() const;
    // The texture drawn last (tests and tools).
    const std::shared_ptr<Texture>& texture() const { return texture_; }

    void Draw(UiDrawContext& ctx) override;

  private:
    TextRequest MakeRequest(float pixelScale, float rectWidth) const;

    TextRequest cached_;
    std::shared_ptr<Texture> texture_;
};

}  // namespace qw
