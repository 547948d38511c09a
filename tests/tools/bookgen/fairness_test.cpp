// The level checker's verdict as the generator asks for it, on one change and on a finished
// level, and the change rules that make changes likely to pass it.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <utility>
#include <vector>

#include "tests/tools/bookgen/bookgen_test_support.hpp"
#include "tools/bookgen/art/rng.hpp"
#include "tools/bookgen/book/acceptance.hpp"
#include "tools/bookgen/book/change.hpp"

namespace bookgen {
namespace {

struct Rgb {
    int r, g, b;
};

// Two pictures of one grey, w x h; each test paints its change on them.
struct Pictures {
    Pictures(int w = 400, int h = 300) {
        for (cairo_surface_t*& s : {std::ref(a), std::ref(b)}) {
            s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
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

    static void Paint(cairo_surface_t* s, Box r, Rgb c) {
        cairo_t* cr = cairo_create(s);
        cairo_rectangle(cr, r.x0, r.y0, r.Width(), r.Height());
        cairo_set_source_rgb(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0);
        cairo_fill(cr);
        cairo_destroy(cr);
        cairo_surface_flush(s);
    }

    cairo_surface_t* a = nullptr;
    cairo_surface_t* b = nullptr;
};

struct ChangeCase {
    const char* name;
    std::vector<std::pair<Box, Rgb>> onA, onB;  // squares painted on each picture
    double minArea;
    const char* rule;  // the checker's rule that fails, or "" when the change is fair
};

void PrintTo(const ChangeCase& c, std::ostream* os) {
    *os << c.name;
}

constexpr Rgb kInk{30, 30, 120};
constexpr Rgb kRed{190, 70, 60}, kGreen{110, 128, 40}, kCream{250, 230, 180};

class JudgedChange : public ::testing::TestWithParam<ChangeCase> {};

// The patch's pixels are the picture's pixels: a 400 px patch is judged with the thresholds
// of a 1040 px picture, not scaled up to the phone's width.
TEST_P(JudgedChange, TakesTheCheckersVerdict) {
    const ChangeCase& c = GetParam();
    Pictures p;
    for (const auto& [box, colour] : c.onA) Pictures::Paint(p.a, box, colour);
    for (const auto& [box, colour] : c.onB) Pictures::Paint(p.b, box, colour);
    const Verdict v = JudgeChange(p.a, p.b, Hotspot{200, 150}, 150, c.minArea);
    if (*c.rule == 0) {
        EXPECT_TRUE(v.fair) << v.reason;
    } else {
        EXPECT_FALSE(v.fair);
        EXPECT_EQ(v.reason.rfind(std::string("[") + c.rule + "]", 0), 0u) << v.reason;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Changes, JudgedChange,
    ::testing::Values(
        ChangeCase{"clear_square", {}, {{{180, 130, 220, 170}, kInk}}, 300, ""},
        ChangeCase{"tiny_square", {}, {{{195, 145, 205, 155}, kInk}}, 300, "change-too-small"},
        // Judged at the scale of the whole picture this square is 100 px^2, far too small;
        // stretched to the phone's width as a 400 px picture it would pass.
        ChangeCase{"small_square", {}, {{{190, 140, 200, 150}, kInk}}, 0, "change-too-small"},
        ChangeCase{"outside_hotspot",
                   {},
                   {{{180, 130, 220, 170}, kInk}, {{330, 40, 370, 80}, kInk}},
                   300,
                   "change-outside-hotspot"},
        ChangeCase{"hue_only_recolour",
                   {{{170, 120, 230, 180}, kRed}},
                   {{{170, 120, 230, 180}, kGreen}},
                   300,
                   "colour-blind-invisible"},
        ChangeCase{"lighter_recolour",
                   {{{170, 120, 230, 180}, kRed}},
                   {{{170, 120, 230, 180}, kCream}},
                   300,
                   ""},
        // A square nudged 3 px leaves two slivers at its sides; each is judged alone, and
        // neither is big enough although together they would be.
        ChangeCase{"nudged_square",
                   {{{168, 120, 228, 180}, kInk}},
                   {{{171, 120, 231, 180}, kInk}},
                   300,
                   "change-too-small"},
        ChangeCase{"square_moved_most_of_its_width",
                   {{{150, 130, 190, 170}, kInk}},
                   {{{180, 130, 220, 170}, kInk}},
                   300,
                   ""},
        // The level's own demand: 1600 px^2 is fair, but not where a level asks for 2000.
        ChangeCase{"square_below_the_levels_demand",
                   {},
                   {{{180, 130, 220, 170}, kInk}},
                   2000,
                   "change-too-small"}),
    [](const ::testing::TestParamInfo<ChangeCase>& param) {
        return std::string(param.param.name);
    });

TEST(DifferingBox, HoldsEveryDifferingPixelEvenTooFaintToCount) {
    Pictures p;
    EXPECT_TRUE(DifferingBox(p.a, p.b).Empty());
    Pictures::Paint(p.b, {100, 100, 140, 140}, kInk);
    Pictures::Paint(p.b, {300, 60, 302, 61}, Rgb{128, 128, 129});
    const Box box = DifferingBox(p.a, p.b);
    EXPECT_EQ(box.x0, 100);
    EXPECT_EQ(box.y0, 60);
    EXPECT_EQ(box.x1, 302);
    EXPECT_EQ(box.y1, 140);
}

// A finished level: its template names the points, and the checker reads it as written.
TEST(JudgedLevel, NeedsEveryHotspotToHoldAChangeAndTheBooksPictureSize) {
    auto level = [](const std::string& points) {
        return R"({"name": "level1", "children": [
            {"name": "a", "components": [{"type": "SpriteRenderer", "sprite": "book/chapter1/level1/a"}]},
            {"name": "b", "components": [{"type": "SpriteRenderer", "sprite": "book/chapter1/level1/b"}]},
            {"name": "points", "children": [)" +
               points + "]}]}";
    };
    auto point = [](const char* name, double x, double y) {
        return std::string(R"({"name": ")") + name + R"(", "position": [)" + std::to_string(x) +
               ", " + std::to_string(y) +
               R"(, 0], "components": [{"type": "DifPoint", "text": "t", "enName": ")" + name +
               R"(", "spriteClue": null, "kind": "added"}]})";
    };
    Pictures p(1040, 780);
    Pictures::Paint(p.b, {500, 370, 540, 410}, kInk);  // centred on content (0, 0)
    const std::string lamp = point("lamp", 0, 0);
    const LevelRules rules;
    EXPECT_TRUE(JudgeLevel(level(lamp), p.a, p.b, rules).fair);
    const Verdict empty = JudgeLevel(level(lamp + "," + point("cup", 3, 2)), p.a, p.b, rules);
    EXPECT_EQ(empty.reason.rfind("[hotspot-without-change]", 0), 0u) << empty.reason;
    Pictures small;
    Pictures::Paint(small.b, {180, 130, 220, 170}, kInk);
    const Verdict size = JudgeLevel(level(lamp), small.a, small.b, rules);
    EXPECT_EQ(size.reason.rfind("[picture-size]", 0), 0u) << size.reason;
    // A control over picture B near the lamp: the lamp cannot be told from the control.
    LevelRules covered;
    covered.cover.b = {{560, 380, 700, 440}};
    const Verdict under = JudgeLevel(level(lamp), p.a, p.b, covered);
    EXPECT_EQ(under.reason.rfind("[covered-by-control]", 0), 0u) << under.reason;
}

TEST(RecolourRule, EveryRecolourInTheLibraryChangesLightness) {
    for (const PropKind& k : testing::RealLibrary().Kinds()) {
        for (std::string_view from : k.primaries) {
            Prop a;
            a.kind = &k;
            a.primaryName = from;
            Rng rng(7);
            for (int i = 0; i < 8; ++i) {
                auto b = ChangedCopy(ChangeKind::Recoloured, a, {Box{-1e4, -1e4, 1e4, 1e4}}, rng);
                if (!b) break;
                const double dl = std::fabs(FindNamedColor(b->primaryName)->color.Lightness() -
                                            FindNamedColor(from)->color.Lightness());
                EXPECT_GE(dl, kRecolourLightness)
                    << k.id << ": " << from << " -> " << b->primaryName;
            }
        }
    }
}

Prop PlacedAt(const PropKind& k, double scale) {
    Prop a;
    a.kind = &k;
    a.scale = scale;
    a.x = 500;
    a.y = 400;
    a.primaryName = k.primaries.front();
    return a;
}

// A move takes every object of the library most of its own size away, so what changes is a
// broad patch at each end rather than slivers along the outline; where room allows it goes
// further, but not without bound.
TEST(MoveRule, EveryObjectMovesMostOfItsSize) {
    const ChangeRoom anywhere{{-1e4, -1e4, 1e4, 1e4}};
    for (const PropKind& k : testing::RealLibrary().Kinds()) {
        const Prop a = PlacedAt(k, 1.0);
        if (std::fmin(a.Bounds().Width(), a.Bounds().Height()) < kMinSubtleSide) continue;
        Rng rng(11);
        for (int i = 0; i < 6; ++i) {
            auto b = ChangedCopy(ChangeKind::Moved, a, anywhere, rng);
            ASSERT_TRUE(b) << k.id;
            const double dx = std::fabs(b->x - a.x), dy = std::fabs(b->y - a.y);
            const double along = dx > 0 ? a.Bounds().Width() : a.Bounds().Height();
            EXPECT_TRUE(dx == 0 || dy == 0) << k.id;
            EXPECT_GE(dx + dy, kMoveShare * along - 1e-9) << k.id;
            EXPECT_GE(dx + dy, kMinMove) << k.id;
            EXPECT_LE(dx + dy, std::fmax(kMinMove, kMoveFar * along) + 1e-9) << k.id;
        }
    }
}

// One hotspot must hold the object where it was and where it is now: with a hotspot's
// reach, every move of the library spans no more than the reach, and objects too big to
// move that far within it are not moved at all.
TEST(MoveRule, WhereItWasAndWhereItIsFitInOneReach) {
    const double reach = 120;
    int moved = 0;
    for (const PropKind& k : testing::RealLibrary().Kinds())
        for (double scale : {0.7, 0.86, 1.0}) {
            const Prop a = PlacedAt(k, scale);
            const Box at = a.Bounds();
            if (std::fmin(at.Width(), at.Height()) < kMinSubtleSide) continue;
            Rng rng(13);
            for (int i = 0; i < 4; ++i) {
                auto b = ChangedCopy(ChangeKind::Moved, a, {{-1e4, -1e4, 1e4, 1e4}, reach}, rng);
                auto fits = [reach](double along, double across) {
                    return along + std::fmax(kMinMove, kMoveShare * along) <= reach &&
                           across <= reach;
                };
                const bool sideways = fits(at.Width(), at.Height());
                const bool upDown = k.anchor == Anchor::Centre && fits(at.Height(), at.Width());
                if (!b) {
                    EXPECT_FALSE(sideways || upDown) << k.id << " could have moved";
                    continue;
                }
                ++moved;
                const Box both = at.Union(b->Bounds());
                EXPECT_LE(std::fmax(both.Width(), both.Height()), reach + 1e-9)
                    << k.id << " at scale " << scale;
            }
        }
    EXPECT_GT(moved, 0);
}

TEST(MoveRule, StaysInItsRoomOrIsNotMade) {
    const PropKind& k = testing::RealLibrary().Kinds().front();
    const Prop a = PlacedAt(k, 1.0);
    Rng rng(3);
    EXPECT_FALSE(ChangedCopy(ChangeKind::Moved, a, {a.Bounds().Inflated(5)}, rng));
    const Box room = a.Bounds().Inflated(a.Bounds().Width() + a.Bounds().Height());
    auto b = ChangedCopy(ChangeKind::Moved, a, {room}, rng);
    ASSERT_TRUE(b);
    EXPECT_TRUE(room.Contains(b->Bounds()));
    // Room on one side only: the move goes there, as far as the room allows.
    const Box rightOnly{a.Bounds().x0, a.Bounds().y0, a.Bounds().x1 + 70, a.Bounds().y1};
    for (int i = 0; i < 4; ++i) {
        auto right = ChangedCopy(ChangeKind::Moved, a, {rightOnly}, rng);
        ASSERT_TRUE(right);
        EXPECT_GT(right->x, a.x);
        EXPECT_TRUE(rightOnly.Contains(right->Bounds()));
    }
}

// An object the library calls asymmetric must look different mirrored (in at least one of
// its drawing variants): a patch of clearly changed pixels, not a symmetric drawing whose
// mirror image is itself. Whether the change is big enough for a level is the checker's to say.
TEST(MirrorRule, EveryAsymmetricKindDiffersFromItsMirrorImage) {
    for (const PropKind& k : testing::RealLibrary().Kinds()) {
        if (!k.asymmetric) continue;
        const int side = static_cast<int>(std::fmax(k.w, k.h)) + 40;
        int most = 0;
        for (int variant = 0; variant < std::max(1, k.variants); ++variant) {
            Pictures p(side, side);
            Prop a = PlacedAt(k, 1.0);
            a.variant = variant;
            a.x = side / 2.0;
            a.y = k.anchor == Anchor::Bottom ? (side + k.h) / 2.0 : side / 2.0;
            Prop b = a;
            b.mirrored = true;
            for (auto [surface, prop] : {std::pair(p.a, &a), std::pair(p.b, &b)}) {
                cairo_t* cr = cairo_create(surface);
                DrawProp(cr, *prop);
                cairo_destroy(cr);
                cairo_surface_flush(surface);
            }
            int clear = 0;
            for (int y = 0; y < side; ++y)
                for (int x = 0; x < side; ++x) {
                    const std::uint32_t pa = testing::PixelAt(p.a, x, y);
                    const std::uint32_t pb = testing::PixelAt(p.b, x, y);
                    int d = 0;
                    for (int shift : {0, 8, 16})
                        d = std::max(d, std::abs(static_cast<int>((pa >> shift) & 255u) -
                                                 static_cast<int>((pb >> shift) & 255u)));
                    clear += d >= 40;
                }
            most = std::max(most, clear);
        }
        EXPECT_GE(most, 400) << k.id << " looks (nearly) the same mirrored";
    }
}

// Changes that keep the object are made only on objects big enough to show them.
TEST(SubtleChanges, AreNotMadeOnTinyObjects) {
    const Box anywhere{-1e4, -1e4, 1e4, 1e4};
    for (const PropKind& k : testing::RealLibrary().Kinds()) {
        const double tiny = (kMinSubtleSide - 1) / std::fmax(k.w, k.h);
        const Prop a = PlacedAt(k, tiny);
        for (ChangeKind change : {ChangeKind::Moved, ChangeKind::Resized, ChangeKind::Mirrored,
                                  ChangeKind::Recoloured}) {
            Rng rng(5);
            EXPECT_FALSE(ChangedCopy(change, a, {anywhere}, rng))
                << k.id << " " << ChangeName(change);
        }
    }
}

TEST(ObjectLibrary, EveryKindHasNamesAndColoursFromThePalette) {
    for (const PropKind& k : testing::RealLibrary().Kinds()) {
        EXPECT_FALSE(k.zh.empty()) << k.id;
        EXPECT_FALSE(k.en.empty()) << k.id;
        EXPECT_FALSE(k.part.empty()) << k.id;
        ASSERT_FALSE(k.primaries.empty()) << k.id;
        for (std::string_view c : k.primaries)
            EXPECT_NE(FindNamedColor(c), nullptr) << k.id << " " << c;
        for (std::string_view c : k.secondaries)
            EXPECT_NE(FindNamedColor(c), nullptr) << k.id << " " << c;
        EXPECT_EQ(testing::RealLibrary().Find(k.id), &k) << "two kinds are called " << k.id;
    }
}

}  // namespace
}  // namespace bookgen
