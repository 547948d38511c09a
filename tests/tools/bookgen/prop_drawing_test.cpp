// Every drawing of the object library stays on its own shape: nothing it paints to lighten
// the object shows as a pale patch around it, and nothing reaches beyond the room the
// generator renders around an object when it judges a change.
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "tests/tools/bookgen/bookgen_test_support.hpp"
#include "tools/bookgen/art/paint.hpp"
#include "tools/bookgen/book/prop.hpp"

namespace bookgen {
namespace {

constexpr int kMargin = 60;

struct Painted {
    int faintLight = 0;  // a patch of pale, half transparent pixels: a sheen off the drawing
    int outside = 0;     // pixels painted beyond the object's box and its shadow's reach
};

// One look of a kind drawn alone on a transparent canvas, measured.
Painted Measure(const PropKind& kind, int variant, bool mirrored) {
    Prop p;
    p.kind = &kind;
    p.variant = variant;
    p.mirrored = mirrored;
    p.detail = 12345u + static_cast<unsigned>(variant);
    p.primaryName = kind.primaries.front();
    p.secondaryName = kind.secondaries.empty() ? std::string_view("gold") : kind.secondaries[0];
    const int w = static_cast<int>(kind.w) + 2 * kMargin,
              h = static_cast<int>(kind.h) + 2 * kMargin;
    p.x = w / 2.0;
    p.y = kind.anchor == Anchor::Bottom ? h - kMargin : h / 2.0;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(s);
    DrawProp(cr, p);
    cairo_destroy(cr);
    cairo_surface_flush(s);
    const Box reach = p.Bounds().Inflated(34);
    const unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    Painted out;
    std::vector<char> pale(static_cast<std::size_t>(w * h), 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint32_t px;
            std::memcpy(&px, data + y * stride + x * 4, 4);
            const int a = static_cast<int>(px >> 24);
            if (a == 0) continue;
            if (x < reach.x0 || x >= reach.x1 || y < reach.y0 || y >= reach.y1) ++out.outside;
            // Colour without cairo's premultiplied alpha.
            auto c = [a](std::uint32_t v) { return static_cast<int>(v & 0xffu) * 255 / a; };
            const int lightest = std::min({c(px >> 16), c(px >> 8), c(px)});
            pale[static_cast<std::size_t>(y * w + x)] = a < 150 && lightest >= 215;
        }
    // A patch, not a line: a pale pixel whose eight neighbours are pale too. Thin light
    // strokes (a cat's whiskers) are drawing; a veil of them is a halo.
    for (int y = 1; y + 1 < h; ++y)
        for (int x = 1; x + 1 < w; ++x) {
            bool patch = true;
            for (int dy = -1; dy <= 1 && patch; ++dy)
                for (int dx = -1; dx <= 1 && patch; ++dx)
                    patch = pale[static_cast<std::size_t>((y + dy) * w + x + dx)] != 0;
            out.faintLight += patch;
        }
    cairo_surface_destroy(s);
    return out;
}

TEST(PropDrawing, NoDrawingLeavesAPalePatchAroundItself) {
    testing::FontScope font;
    const PropLibrary& library = testing::RealLibrary();
    ASSERT_FALSE(library.Kinds().empty());
    for (const PropKind& kind : library.Kinds())
        for (int v = 0; v < std::max(1, kind.variants); ++v)
            for (bool mirrored : {false, true}) {
                const Painted m = Measure(kind, v, mirrored);
                EXPECT_EQ(m.faintLight, 0)
                    << kind.id << " variant " << v << (mirrored ? " mirrored" : "")
                    << ": pale half-transparent pixels around it";
                EXPECT_EQ(m.outside, 0)
                    << kind.id << " variant " << v << ": paints beyond its box and shadow";
            }
}

TEST(PropDrawing, ASheenLightensOnlyWhatIsPainted) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 40, 40);
    cairo_t* cr = cairo_create(s);
    cairo_rectangle(cr, 10, 10, 20, 20);
    paint::Fill(cr, Color::Rgb(80, 40, 40));
    paint::Sheen(cr, 0, 0, 40, 40, 0.5);
    cairo_destroy(cr);
    cairo_surface_flush(s);
    auto at = [s](int x, int y) {
        std::uint32_t px;
        std::memcpy(&px,
                    cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s) + x * 4,
                    4);
        return px;
    };
    EXPECT_EQ(at(2, 2), 0u) << "the sheen painted where nothing was";
    EXPECT_EQ(at(12, 12) >> 24, 255u);
    EXPECT_GT((at(12, 12) >> 16) & 0xffu, 80u) << "the painted square is not lightened";
    cairo_surface_destroy(s);
}

}  // namespace
}  // namespace bookgen
