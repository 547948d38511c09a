#pragma once
// Text rasterized with SDL_ttf. A font is a resource path ("font/main" is font/main.ttf under
// the asset roots); a font that is missing or cannot be opened is reported once, naming it,
// and DejaVu Sans stands in. Fonts stay open per (font, size); rendered texts are kept in a
// least-recently-used cache, so asking again for the same text gives the same texture.
//
// A texture is as wide as its widest line and as tall as its lines (line skip apart, the
// last one a full font height); each line is aligned within that width. Glyphs are white with
// their coverage in alpha, to be tinted by the vertex colour when drawn.
#include <cstddef>
#include <memory>
#include <string>

#include "engine/render/text_rasterizer.hpp"

namespace qw {

class Resources;

class TtfTextRasterizer final : public TextRasterizer {
  public:
    static constexpr const char* kFallbackFontFile =
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr std::size_t kDefaultCachedTexts = 256;

    // resources must outlive the rasterizer.
    explicit TtfTextRasterizer(const Resources& resources,
                               std::size_t cachedTexts = kDefaultCachedTexts,
                               std::string fallbackFontFile = kFallbackFontFile);
    ~TtfTextRasterizer() override;
    TtfTextRasterizer(const TtfTextRasterizer&) = delete;
    TtfTextRasterizer& operator=(const TtfTextRasterizer&) = delete;

    std::shared_ptr<Texture> Rasterize(const TextRequest& request) override;
    Vec2 Measure(const TextRequest& request) override;

    std::size_t cachedTextCount() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace qw
