/*
 * Turns text requests into white textures whose alpha holds the coverage of the glyphs, using
 * SDL_ttf. A request is broken into lines and measured in one layout step, which both the
 * measuring and the drawing path use, so the two agree on size. Drawing then renders line by line,
 * merges the coverage into one texture and keeps it in an LRU cache keyed by the whole request.
 * Opened fonts are held per name and size until destruction, with a fallback file standing in for
 * names that cannot be opened. If SDL_ttf does not start, measuring gives zero and drawing gives a
 * transparent placeholder.
 */
#include "engine/sdl/ttf_text_rasterizer.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "engine/assets/resources.hpp"
#include "engine/core/log.hpp"
#include "engine/render/line_breaker.hpp"
#include "engine/render/lru_cache.hpp"

namespace qw {
namespace {

// Each step mixes in the hash so far, so the order of the fields counts: swapping text and font
// gives a different value. Equal requests must hash alike, so a field added here must also take
// part in the comparison of requests.
struct RequestHash {
    std::size_t operator()(const TextRequest& r) const {
        std::size_t h = std::hash<std::string>()(r.text);
        const auto mix = [&h](std::size_t v) {
            h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
        };
        mix(std::hash<std::string>()(r.font));
        mix(std::hash<int>()(r.size));
        mix(std::hash<float>()(r.wrapWidth));
        mix(static_cast<std::size_t>(r.align));
        return h;
    }
};

// widths[i] belongs to lines[i], and width is the largest of them. A default Layout, all zero,
// means nothing to draw.
struct Layout {
    std::vector<std::string> lines;
    std::vector<int> widths;
    int width = 0;
    int height = 0;
    int lineSkip = 0;
};

// The copy supplies the terminating null that SDL_ttf needs and a string_view may lack. A failed
// measurement counts as width 0.
int TextWidth(TTF_Font* font, std::string_view text) {
    if (text.empty()) return 0;
    const std::string s(text);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, s.c_str(), &w, &h) != 0) return 0;
    return w;
}

Layout LayOut(TTF_Font* font, const TextRequest& request) {
    Layout layout;
    // A line that needs no break was measured whole by the line breaker already: each
    // measure shapes the text again, which is most of a short label's cost.
    std::string measured;
    // The starting pair, empty text and width 0, is already a correct entry, so an empty line
    // never reaches the font.
    int measuredWidth = 0;
    const auto width = [&](std::string_view s) {
        if (s != measured) {
            measured = s;
            measuredWidth = TextWidth(font, s);
        }
        return measuredWidth;
    };
    const TextMeasure measure = [&width](std::string_view s) {
        return static_cast<float>(width(s));
    };
    layout.lines = BreakLines(request.text, request.wrapWidth, measure);
    for (const auto& line : layout.lines) {
        layout.widths.push_back(width(line));
        layout.width = std::max(layout.width, layout.widths.back());
    }
    layout.lineSkip = TTF_FontLineSkip(font);
    const int count = static_cast<int>(layout.lines.size());
    // The last line takes the full font height instead of a skip: 3 lines with skip 20 and height
    // 18 give 2 * 20 + 18 = 58.
    layout.height = (count - 1) * layout.lineSkip + TTF_FontHeight(font);
    return layout;
}

// The box is as wide as the widest line, so offsets are not negative. Centring rounds down: a 50
// pixel line in a box of 101 starts at 25.
int LineOffset(HorizontalAlign align, int boxWidth, int lineWidth) {
    switch (align) {
        case HorizontalAlign::Center:
            return (boxWidth - lineWidth) / 2;
        case HorizontalAlign::Right:
            return boxWidth - lineWidth;
        case HorizontalAlign::Left:
            break;
    }
    return 0;
}

// The start of the text, cut between characters, to name its texture.
std::string NamePrefix(std::string_view text) {
    std::size_t end = 0;
    while (end < text.size() && end < 32) end += Utf8SequenceLength(text, end);
    return std::string(text.substr(0, end));
}

std::shared_ptr<Texture> EmptyTexture() {
    auto tex = Texture::Create(1, 1, "text:");
    tex->Clear(Color{1, 1, 1, 0});
    return tex;
}

// Copies the coverage of one rendered line into the texture's alpha at (x0, y0).
void BlitCoverage(SDL_Surface* line, Texture& tex, int x0, int y0) {
    // After conversion the bytes are R, G, B, A on any platform, which puts alpha at offset 3. If
    // it fails, the line stays blank.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(line, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return;
    const auto* src = static_cast<const std::uint8_t*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y) {
        const int ty = y0 + y;
        if (ty < 0 || ty >= tex.height) continue;
        for (int x = 0; x < rgba->w; ++x) {
            const int tx = x0 + x;
            if (tx < 0 || tx >= tex.width) continue;
            const std::uint8_t a = src[static_cast<std::size_t>(y) * rgba->pitch + x * 4 + 3];
            std::uint8_t* px = tex.Pixel(tx, ty);
            // The larger alpha wins, so a line whose rows overlap the previous one does not erase
            // it with its transparent pixels.
            px[3] = std::max(px[3], a);
        }
    }
    SDL_FreeSurface(rgba);
}

}  // namespace

struct TtfTextRasterizer::Impl {
    const Resources& resources;
    std::string fallbackFile;
    bool ready = false;
    // Owns the fonts, keyed by requested name and clamped size; a fallback font is stored under
    // the name that was asked for.
    std::map<std::pair<std::string, int>, TTF_Font*> fonts;  // null: no font at all
    std::set<std::string> reported;
    LruCache<TextRequest, std::shared_ptr<Texture>, RequestHash> texts;

    Impl(const Resources& res, std::size_t capacity, std::string fallback)
        : resources(res), fallbackFile(std::move(fallback)), texts(capacity) {}

    // Keyed by font name alone, so a bad name is logged once however many sizes are requested.
    void ReportOnce(const std::string& font, const std::string& line) {
        if (reported.insert(font).second) Log::Error(line);
    }

    TTF_Font* Font(const std::string& name, int size) {
        // Clamped before the key is made, so sizes 0 and 1 share one entry.
        size = std::clamp(size, 1, 2000);
        const auto key = std::make_pair(name, size);
        auto it = fonts.find(key);
        if (it != fonts.end()) return it->second;

        TTF_Font* font = nullptr;
        std::string problem;
        if (!Resources::IsSafePath(name)) {
            problem = "is not a valid resource path";
        } else if (auto file = resources.Resolve(name, {".ttf"})) {
            font = TTF_OpenFont(file->c_str(), size);
            // The error text is taken here because opening the fallback below may replace it.
            if (!font) problem = "could not be opened (" + *file + ": " + TTF_GetError() + ")";
        } else {
            problem = "not found (no " + name + ".ttf under the asset roots)";
        }
        if (!font) {
            font = TTF_OpenFont(fallbackFile.c_str(), size);
            ReportOnce(name, "font '" + name + "' " + problem +
                                 (font ? "; using " + fallbackFile
                                       : "; the fallback " + fallbackFile +
                                             " could not be opened either, text is not drawn"));
        }
        // A null is stored too, so a font that failed is not looked for again on each request.
        fonts.emplace(key, font);
        return font;
    }
};

TtfTextRasterizer::TtfTextRasterizer(const Resources& resources, std::size_t cachedTexts,
                                     std::string fallbackFontFile)
    : impl_(std::make_unique<Impl>(resources, cachedTexts, std::move(fallbackFontFile))) {
    impl_->ready = TTF_Init() == 0;
    if (!impl_->ready) Log::Error(std::string("SDL_ttf could not start: ") + TTF_GetError());
}

// Fonts must be closed before TTF_Quit, which runs only to match a TTF_Init that succeeded.
TtfTextRasterizer::~TtfTextRasterizer() {
    impl_->texts.Clear();
    for (auto& [key, font] : impl_->fonts)
        if (font) TTF_CloseFont(font);
    impl_->fonts.clear();
    if (impl_->ready) TTF_Quit();
}

std::size_t TtfTextRasterizer::cachedTextCount() const {
    return impl_->texts.size();
}

Vec2 TtfTextRasterizer::Measure(const TextRequest& request) {
    if (request.text.empty() || !impl_->ready) return {};
    if (auto* cached = impl_->texts.Find(request)) {
        const Texture& tex = **cached;
        // A 1 x 1 texture may be the placeholder, whose size is not that of the text, so such a
        // request is laid out again.
        if (tex.width > 1 || tex.height > 1)
            return {static_cast<float>(tex.width), static_cast<float>(tex.height)};
    }
    TTF_Font* font = impl_->Font(request.font, request.size);
    if (!font) return {};
    const Layout layout = LayOut(font, request);
    return {static_cast<float>(layout.width), static_cast<float>(layout.height)};
}

std::shared_ptr<Texture> TtfTextRasterizer::Rasterize(const TextRequest& request) {
    if (auto* cached = impl_->texts.Find(request)) return *cached;
    std::shared_ptr<Texture> tex;
    TTF_Font* font =
        request.text.empty() || !impl_->ready ? nullptr : impl_->Font(request.font, request.size);
    const Layout layout = font ? LayOut(font, request) : Layout{};
    // Empty text, a missing font and lines without width all end here.
    if (layout.width <= 0 || layout.height <= 0) {
        tex = EmptyTexture();
    } else {
        tex = Texture::Create(layout.width, layout.height, "text:" + NamePrefix(request.text));
        tex->Clear(Color{1, 1, 1, 0});
        const SDL_Color white{255, 255, 255, 255};
        for (std::size_t i = 0; i < layout.lines.size(); ++i) {
            if (layout.lines[i].empty()) continue;
            SDL_Surface* line = TTF_RenderUTF8_Blended(font, layout.lines[i].c_str(), white);
            if (!line) continue;
            // Lines are placed by index, so a skipped empty line still keeps its height: with skip
            // 20 the third line starts at row 40.
            BlitCoverage(line, *tex, LineOffset(request.align, layout.width, layout.widths[i]),
                         static_cast<int>(i) * layout.lineSkip);
            SDL_FreeSurface(line);
        }
        tex->Touch();
    }
    // Placeholders are cached as well. Callers share the cached texture, so changing its pixels
    // would show wherever the same request is drawn, while eviction leaves textures they hold
    // alive.
    impl_->texts.Put(request, tex);
    return tex;
}

}  // namespace qw
