/*
 * Rasterizes short texts and judges the textures by where they have coverage, not by exact glyph
 * shapes. The alpha channel is reduced to a bounding box and a list of covered rows, from which
 * the tests read line counts, margins and alignment. The resource folder starts empty, so the
 * fallback font draws unless a test writes a font file first. The last test goes further and
 * renders a whole UI label, once prepared ahead and once made during the frame.
 */
#include "engine/sdl/ttf_text_rasterizer.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/assets/resources.hpp"
#include "engine/core/log.hpp"
#include "engine/sdl/sdl_renderer.hpp"
#include "engine/ui/text.hpp"
#include "tests/engine/ui/draw_list_helpers.hpp"
#include "tests/engine/ui/ui_test_scene.hpp"
#include "tests/support/temp_folder.hpp"

namespace qw {
namespace {

// The rows and columns that have any coverage.
struct Coverage {
    // The limits start inside out, so the first covered pixel sets all four. With no coverage they
    // stay that way, so check empty() before using them.
    int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1;
    int pixels = 0;
    std::vector<bool> rows;
    bool empty() const { return pixels == 0; }
    // Runs of covered rows: one per line of text.
    int Bands() const {
        int bands = 0;
        // A band starts at a covered row that is the first one or has an uncovered row above it:
        // rows 0 1 1 0 1 make two bands.
        for (std::size_t y = 0; y < rows.size(); ++y) bands += rows[y] && (y == 0 || !rows[y - 1]);
        return bands;
    }
};

Coverage CoverageOf(const Texture& t) {
    Coverage c;
    c.rows.assign(static_cast<std::size_t>(t.height), false);
    for (int y = 0; y < t.height; ++y)
        for (int x = 0; x < t.width; ++x) {
            // Alpha below 64, about a quarter, counts as uncovered, so faint smoothed edges
            // neither widen the box nor join two lines into one band.
            if (t.rgba[(static_cast<std::size_t>(y) * t.width + x) * 4 + 3] < 64) continue;
            ++c.pixels;
            c.rows[static_cast<std::size_t>(y)] = true;
            c.minX = std::min(c.minX, x);
            c.maxX = std::max(c.maxX, x);
            c.minY = std::min(c.minY, y);
            c.maxY = std::max(c.maxY, y);
        }
    return c;
}

// Binary mode keeps the font's bytes as they are. A file that cannot be opened gives an empty
// string.
std::string ReadBytes(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// A wrap width of 0 means no wrapping; lines then break only at '\n'.
TextRequest Request(std::string text, int size = 24, float wrap = 0,
                    HorizontalAlign align = HorizontalAlign::Left) {
    TextRequest r;
    r.text = std::move(text);
    r.size = size;
    r.wrapWidth = wrap;
    r.align = align;
    return r;
}

class TtfTextRasterizerTest : public ::testing::Test {
  protected:
    test::TempFolder folder;
    // Members are built in the order of declaration, so the folder must come first: its path is
    // needed here.
    Resources resources{{folder.path()}};
};

TEST_F(TtfTextRasterizerTest, MissingFontIsReportedOnceAndTheFallbackDraws) {
    LogCapture log;
    TtfTextRasterizer text(resources);
    auto a = text.Rasterize(Request("Hello", 20));
    auto b = text.Rasterize(Request("Hello", 30));
    // A new size, a new text and a call to Measure each need the missing font again, yet the error
    // is logged once.
    text.Measure(Request("World", 20));
    ASSERT_EQ(log.errors().size(), 1u);
    EXPECT_TRUE(log.HasError("'font/main'"));
    EXPECT_TRUE(log.HasError("DejaVuSans.ttf"));
    EXPECT_FALSE(CoverageOf(*a).empty());
    EXPECT_GT(b->height, a->height);
}

TEST_F(TtfTextRasterizerTest, FontsLoadByResourcePathAndDamagedOnesFallBack) {
    // The fallback font's own bytes stand in for the main font, which makes it a valid file. The
    // empty log then shows that it was loaded from the folder.
    folder.Write("font/main.ttf", ReadBytes(TtfTextRasterizer::kFallbackFontFile));
    folder.Write("font/broken.ttf", "not a font at all");
    LogCapture log;
    TtfTextRasterizer text(resources);
    EXPECT_FALSE(CoverageOf(*text.Rasterize(Request("Hello"))).empty());
    EXPECT_TRUE(log.errors().empty());

    TextRequest broken = Request("Hello");
    broken.font = "font/broken";
    EXPECT_FALSE(CoverageOf(*text.Rasterize(broken)).empty());
    ASSERT_EQ(log.errors().size(), 1u);
    EXPECT_TRUE(log.HasError("font/broken"));
}

TEST_F(TtfTextRasterizerTest, WhiteGlyphsWithCoverageInAlphaFillTheMeasuredBox) {
    TtfTextRasterizer text(resources);
    const TextRequest req = Request("Hello", 32);
    auto tex = text.Rasterize(req);
    const Vec2 size = text.Measure(req);
    EXPECT_EQ(tex->width, static_cast<int>(size.x));
    EXPECT_EQ(tex->height, static_cast<int>(size.y));
    EXPECT_GT(tex->width, 2 * 32);  // five glyphs of about half the size each
    EXPECT_LT(tex->width, 5 * 32);
    EXPECT_GE(tex->height, 32);
    EXPECT_LT(tex->height, 2 * 32);

    const Coverage c = CoverageOf(*tex);
    EXPECT_EQ(c.Bands(), 1);
    EXPECT_LE(c.minX, 4);               // the text starts at the left edge...
    EXPECT_GE(c.maxX, tex->width - 5);  // ...and reaches the right one
    // The colour is white even where alpha is 0, so tinting gives the text any colour and
    // smoothing between neighbouring texels brings in no dark fringe.
    for (std::size_t i = 0; i < tex->rgba.size(); i += 4) {
        ASSERT_EQ(tex->rgba[i], 255);
        ASSERT_EQ(tex->rgba[i + 1], 255);
        ASSERT_EQ(tex->rgba[i + 2], 255);
    }
}

TEST_F(TtfTextRasterizerTest, WrapsAtTheWrapWidth) {
    TtfTextRasterizer text(resources);
    const std::string words = "the photo on the wall is missing";
    auto single = text.Rasterize(Request(words, 20));
    auto wrapped = text.Rasterize(Request(words, 20, 120));
    EXPECT_GT(single->width, 120);
    EXPECT_LE(wrapped->width, 120);
    // Line slots one font height apart, each with glyphs in it.
    const int lines = wrapped->height / single->height;
    EXPECT_GE(lines, 3);
    const Coverage c = CoverageOf(*wrapped);
    // Band counts would not do here, as a descender may touch the line below. Instead each slot of
    // one line's height must have a covered row.
    for (int k = 0; k < lines; ++k) {
        const auto begin = c.rows.begin() + k * single->height;
        EXPECT_TRUE(std::find(begin, begin + single->height, true) != begin + single->height)
            << "line " << k;
    }

    // '\n' breaks a line with or without wrapping.
    EXPECT_EQ(CoverageOf(*text.Rasterize(Request("one\ntwo", 20))).Bands(), 2);
}

TEST_F(TtfTextRasterizerTest, AlignsEachLineWithinTheWidestOne) {
    TtfTextRasterizer text(resources);
    struct Case {
        HorizontalAlign align;
        float shortLineCentre;  // of the short first line, as a fraction of the width
    };
    for (const Case c : {Case{HorizontalAlign::Left, 0.1f}, Case{HorizontalAlign::Center, 0.5f},
                         Case{HorizontalAlign::Right, 0.9f}}) {
        auto tex = text.Rasterize(Request("ii\nwwwwwwwwww", 24, 0, c.align));
        const Coverage all = CoverageOf(*tex);
        // The first line: the rows above the second band.
        Texture first = *tex;
        // Two lines of equal height, so half the height is one line. Two rows less keep the tops
        // of the second line out of the cut.
        const int lineSkip = tex->height / 2;
        first.height = lineSkip - 2;
        // Rows are stored from the top down, so shortening the buffer of this copy drops the lower
        // rows and leaves the upper ones intact.
        first.rgba.resize(static_cast<std::size_t>(first.width) * first.height * 4);
        const Coverage top = CoverageOf(first);
        ASSERT_FALSE(top.empty());
        // The middle of "ii" as a fraction of the width. At the left it is near 0.1 and not 0,
        // since the short line has a width of its own.
        EXPECT_NEAR((top.minX + top.maxX) / 2.f / tex->width, c.shortLineCentre, 0.1f)
            << static_cast<int>(c.align);
        EXPECT_LE(all.minX, 3);
    }
}

TEST_F(TtfTextRasterizerTest, HandlesNonAsciiText) {
    TtfTextRasterizer text(resources);
    EXPECT_GT(text.Measure(Request("café")).x, text.Measure(Request("caf")).x);
    EXPECT_FALSE(CoverageOf(*text.Rasterize(Request("é"))).empty());
    // The fallback font has no Han glyphs; each one still takes its own box.
    auto photo = text.Rasterize(Request("照片"));
    EXPECT_FALSE(CoverageOf(*photo).empty());
    EXPECT_GT(photo->width, text.Rasterize(Request("照"))->width);
    // Room for one glyph and a pixel more, so the second must wrap although there is no space to
    // break at.
    const float one = text.Measure(Request("照")).x;
    EXPECT_EQ(CoverageOf(*text.Rasterize(Request("照片", 24, one + 1))).Bands(), 2);
}

TEST_F(TtfTextRasterizerTest, EmptyTextIsOneTransparentPixel) {
    TtfTextRasterizer text(resources);
    auto tex = text.Rasterize(Request(""));
    EXPECT_EQ(tex->width, 1);
    EXPECT_EQ(tex->height, 1);
    EXPECT_EQ(tex->rgba[3], 0);
    EXPECT_EQ(text.Measure(Request("")).x, 0);
}

TEST_F(TtfTextRasterizerTest, RecentTextsAreCachedAndTheOldestForgotten) {
    TtfTextRasterizer text(resources, 2);
    auto a = text.Rasterize(Request("a"));
    auto b = text.Rasterize(Request("b"));
    // Equal pointers mean a cache hit. The test holds a and b, so a texture made anew cannot take
    // over an old address and look like a hit.
    EXPECT_EQ(text.Rasterize(Request("a")), a);  // a is now the most recent
    text.Rasterize(Request("c"));                // forgets b
    EXPECT_EQ(text.cachedTextCount(), 2u);
    EXPECT_EQ(text.Rasterize(Request("a")), a);
    EXPECT_NE(text.Rasterize(Request("b")), b);
    // Any field of the request makes a different text.
    EXPECT_NE(text.Rasterize(Request("a", 25)), a);
}

// Counts the textures the real rasterizer makes.
class CountingRasterizer : public TextRasterizer {
  public:
    // Keeps a reference, so the wrapped rasterizer must outlive this one.
    explicit CountingRasterizer(TextRasterizer& inner) : inner_(inner) {}
    int made = 0;
    std::shared_ptr<Texture> Rasterize(const TextRequest& r) override {
        ++made;
        return inner_.Rasterize(r);
    }
    Vec2 Measure(const TextRequest& r) override { return inner_.Measure(r); }

  private:
    TextRasterizer& inner_;
};

TEST_F(TtfTextRasterizerTest, ALabelMadeAheadDrawsThePixelsOfOneMadeOnTheFrame) {
    // Each call builds its own scene, rasterizer and renderer, so the second run cannot profit
    // from a texture cached in the first.
    const auto frameOf = [&](bool ahead, int* madeAtDraw) {
        test::UiScene scene(540, 960);  // half the reference size: glyphs at half the font size
        TtfTextRasterizer ttf(resources);
        CountingRasterizer text(ttf);
        scene.world.SetService<TextRasterizer>(&text);
        Text* label = scene.Box("label", {100, 400, 700, 300})->AddComponent<Text>();
        label->text = "Platform 2. The last train north, and a ticket nobody bought.";
        label->fontSize = 54;
        label->alignment = TextAnchor::MiddleCenter;
        if (ahead) {
            EXPECT_TRUE(label->Prepare());
        }
        // Taken after Prepare, so the difference counts only textures made while the draw list is
        // built.
        const int before = text.made;
        const DrawList list = test::BuildDrawList(scene.world);
        *madeAtDraw = text.made - before;
        auto renderer = SdlRenderer::CreateHeadless(540, 960);
        EXPECT_NE(renderer, nullptr);
        // Written out as an empty shared pointer because both returns of the lambda must have the
        // same type.
        if (!renderer) return std::shared_ptr<Texture>();
        renderer->Draw(list);
        return renderer->ReadPixels();
    };
    int madeAhead = -1, madeOnFrame = -1;
    const std::shared_ptr<Texture> ahead = frameOf(true, &madeAhead);
    const std::shared_ptr<Texture> onFrame = frameOf(false, &madeOnFrame);
    ASSERT_NE(ahead, nullptr);
    ASSERT_NE(onFrame, nullptr);
    // Prepare must have asked for exactly the request that the frame makes, size and wrapping
    // included, or the frame would make a second texture.
    EXPECT_EQ(madeAhead, 0);
    EXPECT_EQ(madeOnFrame, 1);
    EXPECT_TRUE(ahead->rgba == onFrame->rgba);
    EXPECT_TRUE(std::any_of(onFrame->rgba.begin(), onFrame->rgba.end(), [](std::uint8_t v) {
        return v > 128;
    })) << "the text shows";
}

}  // namespace
}  // namespace qw
