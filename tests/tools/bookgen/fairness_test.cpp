// The generator's own fairness check and the recolour rule it builds on: changes outside
// hotspots, overlapping hotspots and changes a colour-blind player cannot see are caught.
#include <gtest/gtest.h>

#include <cmath>

#include "tools/bookgen/art/rng.hpp"
#include "tools/bookgen/book/change.hpp"
#include "tools/bookgen/book/pixel_diff.hpp"

namespace bookgen {
namespace {

struct Pictures {
    Pictures() {
        for (cairo_surface_t*& s : {std::ref(a), std::ref(b)}) {
            s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 400, 300);
            cairo_t* cr = cairo_create(s);
            cairo_set_source_rgb(cr, 0.5, 0.5, 0.5);
            cairo_paint(cr);
            cairo_destroy(cr);
        }
    }
    ~Pictures() {
        cairo_surface_destroy(a);
        cairo_surface_destroy(b);
    }
    Pictures(const Pictures&) = delete;
    Pictures& operator=(const Pictures&) = delete;

    // Paints a square of the given colour on picture B.
    void ChangeB(double x, double y, double size, int r, int g, int bl) {
        cairo_t* cr = cairo_create(b);
        cairo_rectangle(cr, x, y, size, size);
        cairo_set_source_rgb(cr, r / 255.0, g / 255.0, bl / 255.0);
        cairo_fill(cr);
        cairo_destroy(cr);
        cairo_surface_flush(b);
    }
    void PaintA(double x, double y, double size, int r, int g, int bl) {
        cairo_t* cr = cairo_create(a);
        cairo_rectangle(cr, x, y, size, size);
        cairo_set_source_rgb(cr, r / 255.0, g / 255.0, bl / 255.0);
        cairo_fill(cr);
        cairo_destroy(cr);
        cairo_surface_flush(a);
    }

    cairo_surface_t* a = nullptr;
    cairo_surface_t* b = nullptr;
};

PictureRules Rules() {
    PictureRules r;
    r.hotspotSize = 150;
    r.minVisible = 300;
    return r;
}

TEST(FairnessCheck, AcceptsAClearChangeInsideItsHotspot) {
    Pictures p;
    p.ChangeB(80, 80, 40, 30, 30, 120);
    EXPECT_TRUE(CheckPictures(p.a, p.b, {{100, 100}}, Rules()).empty());
}

TEST(FairnessCheck, ReportsPixelsChangedOutsideEveryHotspot) {
    Pictures p;
    p.ChangeB(80, 80, 40, 30, 30, 120);
    p.ChangeB(300, 200, 6, 250, 250, 250);
    const auto problems = CheckPictures(p.a, p.b, {{100, 100}}, Rules());
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("36 pixels differ outside every hotspot"), std::string::npos)
        << problems[0];
}

TEST(FairnessCheck, ReportsOverlappingHotspotsAndHotspotsPastTheEdge) {
    Pictures p;
    p.ChangeB(80, 80, 40, 30, 30, 120);
    p.ChangeB(200, 80, 40, 30, 30, 120);
    const auto problems = CheckPictures(p.a, p.b, {{100, 100}, {220, 100}}, Rules());
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("overlap"), std::string::npos) << problems[0];
    const auto edge = CheckPictures(p.a, p.b, {{60, 100}, {230, 100}}, Rules());
    ASSERT_FALSE(edge.empty());
    EXPECT_NE(edge[0].find("goes past the picture"), std::string::npos) << edge[0];
}

TEST(FairnessCheck, ReportsAHotspotWithoutAChangeAndATinyChange) {
    Pictures p;
    p.ChangeB(95, 95, 10, 30, 30, 120);
    const auto problems = CheckPictures(p.a, p.b, {{100, 100}, {300, 200}}, Rules());
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_NE(problems[0].find("(100, 100) is too faint"), std::string::npos) << problems[0];
    EXPECT_NE(problems[1].find("(300, 200) is too faint (0"), std::string::npos) << problems[1];
}

// Red and green of the same lightness look alike to a red-green colour-blind player.
TEST(FairnessCheck, ReportsAHueOnlyRecolourAsTooFaint) {
    Pictures same, lighter;
    for (Pictures* p : {&same, &lighter}) p->PaintA(70, 70, 60, 190, 70, 60);
    same.ChangeB(70, 70, 60, 110, 128, 40);
    lighter.ChangeB(70, 70, 60, 250, 230, 180);
    const auto problems = CheckPictures(same.a, same.b, {{100, 100}}, Rules());
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("too faint"), std::string::npos);
    EXPECT_TRUE(CheckPictures(lighter.a, lighter.b, {{100, 100}}, Rules()).empty());
}

TEST(RecolourRule, EveryRecolourInTheLibraryChangesLightness) {
    for (const PropKind& k : AllPropKinds()) {
        for (std::string_view from : k.primaries) {
            Prop a;
            a.kind = &k;
            a.primaryName = from;
            Rng rng(7);
            for (int i = 0; i < 8; ++i) {
                auto b = ChangedCopy(ChangeKind::Recoloured, a, Box{-1e4, -1e4, 1e4, 1e4}, rng);
                if (!b) break;
                const double dl = std::fabs(FindNamedColor(b->primaryName)->color.Lightness() -
                                            FindNamedColor(from)->color.Lightness());
                EXPECT_GE(dl, kRecolourLightness)
                    << k.id << ": " << from << " -> " << b->primaryName;
            }
        }
    }
}

TEST(ObjectLibrary, EveryKindHasNamesAndColoursFromThePalette) {
    for (const PropKind& k : AllPropKinds()) {
        EXPECT_FALSE(k.zh.empty()) << k.id;
        EXPECT_FALSE(k.en.empty()) << k.id;
        EXPECT_FALSE(k.part.empty()) << k.id;
        ASSERT_FALSE(k.primaries.empty()) << k.id;
        for (std::string_view c : k.primaries)
            EXPECT_NE(FindNamedColor(c), nullptr) << k.id << " " << c;
        for (std::string_view c : k.secondaries)
            EXPECT_NE(FindNamedColor(c), nullptr) << k.id << " " << c;
        EXPECT_NE(FindPropKind(k.id), nullptr);
        EXPECT_EQ(FindPropKind(k.id), &k) << "two kinds are called " << k.id;
    }
}

}  // namespace
}  // namespace bookgen
