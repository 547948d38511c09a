#pragma once
// Text: a UTF-8 label drawn in its rectangle. The glyphs come from the world's
// TextRasterizer service as one texture, made again only when the text, font, size, wrap
// width or line alignment change; without the service the label draws nothing. The texture
// is made at the canvas's pixel scale, so labels stay sharp in any window size.
//
// A label can have its textures made ahead (Prepare), on a frame where nothing new is shown,
// so that the frame that first shows a text only draws it.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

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

    // Textures made ahead that a label keeps until it draws them, newest first; past this
    // the oldest goes.
    static constexpr std::size_t kMaxPrepared = 8;
    // Makes now the texture the label will draw for text (its own text by default), at its
    // canvas's scale and its rectangle's width as they stand, and keeps it for the draw that
    // shows that text. A draw with anything else (another text, scale, width, font, size or
    // alignment) makes its own texture as before. True when a texture was made; false when
    // there was nothing to do (made already, an empty text, no rasterizer or no canvas).
    bool Prepare();
    bool Prepare(const std::string& shownText);
    std::size_t preparedCount() const { return prepared_.size(); }

    void Draw(UiDrawContext& ctx) override;

  private:
    struct Prepared {
        TextRequest request;
        std::shared_ptr<Texture> texture;
    };
    TextRequest MakeRequest(const std::string& shownText, float pixelScale, float rectWidth) const;
    // The texture made ahead for request, handed over; nullptr when there is none.
    std::shared_ptr<Texture> TakePrepared(const TextRequest& request);

    TextRequest cached_;
    std::shared_ptr<Texture> texture_;
    std::vector<Prepared> prepared_;
};

}  // namespace qw
