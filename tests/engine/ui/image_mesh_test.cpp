#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/image.hpp"
#include "tests/engine/ui/draw_list_helpers.hpp"
#include "tests/engine/ui/ui_test_scene.hpp"

namespace qw {
namespace {

using test::UiScene;

// The image box used below: reference (and window) x 100..300, screen y 200..300, which is
// window y 1620..1720.
constexpr Rect kBox{100, 200, 200, 100};

Vec2 WindowPoint(Vec2 n) {  // normalised point of the box, from its lower-left corner
    return {kBox.x + kBox.w * n.x, 1920 - (kBox.y + kBox.h * n.y)};
}

void ExpectSamePoints(std::vector<Vec2> got, std::vector<Vec2> want) {
    auto less = [](Vec2 a, Vec2 b) { return a.x != b.x ? a.x < b.x : a.y < b.y; };
    for (Vec2& p : got) p = {std::round(p.x * 1000) / 1000, std::round(p.y * 1000) / 1000};
    for (Vec2& p : want) p = {std::round(p.x * 1000) / 1000, std::round(p.y * 1000) / 1000};
    std::sort(got.begin(), got.end(), less);
    std::sort(want.begin(), want.end(), less);
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i].x, want[i].x, 2e-3) << "point " << i;
        EXPECT_NEAR(got[i].y, want[i].y, 2e-3) << "point " << i;
    }
}

struct FillCase {
    const char* name;
    Image::FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    std::vector<Vec2> outline;  // normalised box points the geometry must use (centre included)
    float areaFraction;
};

void PrintTo(const FillCase& c, std::ostream* os) {
    *os << c.name;
}

class ImageFill : public testing::TestWithParam<FillCase> {};

TEST_P(ImageFill, CoversExactlyTheFilledPart) {
    const FillCase& c = GetParam();
    UiScene s;
    Image* img = s.ImageBox("fill", kBox);
    img->type = Image::Type::Filled;
    img->fillMethod = c.method;
    img->fillOrigin = c.origin;
    img->fillClockwise = c.clockwise;
    img->fillAmount = c.amount;

    const DrawList list = test::BuildDrawList(s.world);
    if (c.outline.empty()) {
        EXPECT_TRUE(list.commands.empty());
        return;
    }
    ASSERT_EQ(list.commands.size(), 1u);
    std::vector<Vec2> got;
    for (const DrawVertex& v : list.commands[0].vertices) got.push_back(v.pos);
    std::vector<Vec2> want;
    for (Vec2 n : c.outline) want.push_back(WindowPoint(n));
    ExpectSamePoints(got, want);
    EXPECT_NEAR(test::TriangleArea(list.commands[0]), c.areaFraction * kBox.w * kBox.h, 0.5);
}

const float kTan30 = std::tan(30 * kDegToRad);

INSTANTIATE_TEST_SUITE_P(
    Fills, ImageFill,
    testing::Values(
        FillCase{"horizontal_half_from_left",
                 Image::FillMethod::Horizontal,
                 Image::Left,
                 true,
                 0.5f,
                 {{0, 0}, {0.5f, 0}, {0.5f, 1}, {0, 1}},
                 0.5f},
        FillCase{"horizontal_quarter_from_right",
                 Image::FillMethod::Horizontal,
                 Image::Right,
                 true,
                 0.25f,
                 {{0.75f, 0}, {1, 0}, {1, 1}, {0.75f, 1}},
                 0.25f},
        FillCase{"vertical_half_from_bottom",
                 Image::FillMethod::Vertical,
                 Image::Bottom,
                 true,
                 0.5f,
                 {{0, 0}, {1, 0}, {1, 0.5f}, {0, 0.5f}},
                 0.5f},
        FillCase{"vertical_from_top",
                 Image::FillMethod::Vertical,
                 Image::Top,
                 true,
                 0.25f,
                 {{0, 0.75f}, {1, 0.75f}, {1, 1}, {0, 1}},
                 0.25f},
        FillCase{"radial_quarter_clockwise_from_bottom",
                 Image::FillMethod::Radial360,
                 Image::Bottom360,
                 true,
                 0.25f,
                 {{0.5f, 0.5f}, {0.5f, 0}, {0, 0}, {0, 0.5f}},
                 0.25f},
        FillCase{"radial_quarter_counterclockwise_from_bottom",
                 Image::FillMethod::Radial360,
                 Image::Bottom360,
                 false,
                 0.25f,
                 {{0.5f, 0.5f}, {0.5f, 0}, {1, 0}, {1, 0.5f}},
                 0.25f},
        FillCase{"radial_half_from_top",
                 Image::FillMethod::Radial360,
                 Image::Top360,
                 true,
                 0.5f,
                 {{0.5f, 0.5f}, {0.5f, 1}, {1, 1}, {1, 0.5f}, {1, 0}, {0.5f, 0}},
                 0.5f},
        FillCase{"radial_three_quarters_from_left",
                 Image::FillMethod::Radial360,
                 Image::Left360,
                 true,
                 0.75f,
                 {{0.5f, 0.5f}, {0, 0.5f}, {0, 1}, {0.5f, 1}, {1, 1}, {1, 0.5f}, {1, 0}, {0.5f, 0}},
                 0.75f},
        FillCase{"radial_eighth_ends_on_a_corner",
                 Image::FillMethod::Radial360,
                 Image::Bottom360,
                 true,
                 0.125f,
                 {{0.5f, 0.5f}, {0.5f, 0}, {0, 0}},
                 0.125f},
        FillCase{"radial_thirty_degrees",
                 Image::FillMethod::Radial360,
                 Image::Bottom360,
                 true,
                 1.f / 12,
                 {{0.5f, 0.5f}, {0.5f, 0}, {0.5f - kTan30 / 2, 0}},
                 kTan30 / 8},
        FillCase{"radial_full",
                 Image::FillMethod::Radial360,
                 Image::Bottom360,
                 true,
                 1,
                 {{0, 0}, {1, 0}, {1, 1}, {0, 1}},
                 1},
        FillCase{"radial_empty", Image::FillMethod::Radial360, Image::Bottom360, true, 0, {}, 0},
        FillCase{"amount_above_one_is_full",
                 Image::FillMethod::Horizontal,
                 Image::Left,
                 true,
                 1.5f,
                 {{0, 0}, {1, 0}, {1, 1}, {0, 1}},
                 1}),
    [](const testing::TestParamInfo<FillCase>& i) { return std::string(i.param.name); });

SpritePtr MakeSprite(int texW, int texH, Rect rect, SpriteBorder border = {}) {
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = Texture::Create(texW, texH, "atlas");
    sprite->rect = rect;
    sprite->border = border;
    return sprite;
}

const DrawVertex* VertexAt(const DrawCommand& c, Vec2 pos) {
    for (const DrawVertex& v : c.vertices)
        if (std::fabs(v.pos.x - pos.x) < 1e-3f && std::fabs(v.pos.y - pos.y) < 1e-3f) return &v;
    return nullptr;
}

TEST(ImageSprite, TextureCoordinatesFollowTheSpriteRectAndTheFill) {
    UiScene s;
    Image* img = s.ImageBox("img", kBox);
    img->sprite = MakeSprite(400, 200, {100, 50, 200, 100});  // u 0.25..0.75, v 0.25..0.75
    img->type = Image::Type::Filled;
    img->fillMethod = Image::FillMethod::Horizontal;
    img->fillAmount = 0.5f;

    const DrawList list = test::BuildDrawList(s.world);
    ASSERT_EQ(list.commands.size(), 1u);
    EXPECT_EQ(list.commands[0].texture, img->sprite->texture);
    const DrawVertex* bottomLeft = VertexAt(list.commands[0], WindowPoint({0, 0}));
    const DrawVertex* topMiddle = VertexAt(list.commands[0], WindowPoint({0.5f, 1}));
    ASSERT_TRUE(bottomLeft && topMiddle);
    EXPECT_FLOAT_EQ(bottomLeft->uv.x, 0.25f);
    EXPECT_FLOAT_EQ(bottomLeft->uv.y, 0.75f);  // the sprite's bottom row
    EXPECT_FLOAT_EQ(topMiddle->uv.x, 0.5f);
    EXPECT_FLOAT_EQ(topMiddle->uv.y, 0.25f);
}

TEST(ImageSprite, SlicedKeepsTheBordersAndStretchesTheMiddle) {
    UiScene s;
    Image* img = s.ImageBox("panel", kBox);
    img->sprite = MakeSprite(30, 30, {0, 0, 30, 30}, {10, 10, 10, 10});
    img->type = Image::Type::Sliced;

    const DrawList list = test::BuildDrawList(s.world);
    ASSERT_EQ(list.commands.size(), 1u);
    const DrawCommand& c = list.commands[0];
    EXPECT_EQ(c.vertices.size(), 36u);  // nine quads
    // The inner corner of the lower-left cell sits 10 units in, with the sprite's 1/3 uv.
    const DrawVertex* inner = VertexAt(c, {kBox.x + 10, 1920 - (kBox.y + 10)});
    ASSERT_TRUE(inner);
    EXPECT_FLOAT_EQ(inner->uv.x, 1.f / 3);
    EXPECT_FLOAT_EQ(inner->uv.y, 2.f / 3);
    EXPECT_TRUE(VertexAt(c, {kBox.x + kBox.w - 10, 1920 - (kBox.y + kBox.h - 10)}));
    EXPECT_NEAR(test::TriangleArea(c), kBox.w * kBox.h, 0.5);

    img->fillCenter = false;
    EXPECT_EQ(test::BuildDrawList(s.world).commands[0].vertices.size(), 32u);
}

TEST(ImageSprite, SlicedBordersShrinkWhenTheRectangleIsTooSmall) {
    UiScene s;
    Image* img = s.ImageBox("small", {100, 200, 10, 40});
    img->sprite = MakeSprite(30, 30, {0, 0, 30, 30}, {10, 0, 10, 0});
    img->type = Image::Type::Sliced;

    const DrawList list = test::BuildDrawList(s.world);
    const DrawCommand& c = list.commands.at(0);
    // Left and right halves of 5 units each; no middle column.
    EXPECT_TRUE(VertexAt(c, {105, 1920 - 200}));
    EXPECT_EQ(c.vertices.size(), 8u);
    EXPECT_NEAR(test::TriangleArea(c), 400, 0.5);
}

TEST(ImageSprite, PreserveAspectFitsTheSpriteByThePivot) {
    UiScene s;
    Image* img = s.ImageBox("photo", {100, 200, 200, 200});
    img->sprite = MakeSprite(100, 50, {0, 0, 100, 50});
    img->preserveAspect = true;

    const DrawList list = test::BuildDrawList(s.world);
    std::vector<Vec2> got;
    for (const DrawVertex& v : list.commands.at(0).vertices) got.push_back(v.pos);
    // 200 x 100 inside 200 x 200, placed at the bottom by the box's (0, 0) pivot.
    ExpectSamePoints(got, {{100, 1720}, {300, 1720}, {300, 1620}, {100, 1620}});
}

}  // namespace
}  // namespace qw

namespace qw {
namespace {

// The quads of a tiled mesh as rectangles with the texture coordinates of their corners.
struct TileQuad {
    Rect rect;
    Vec2 uvMin, uvMax;  // at the rectangle's lower-left and upper-right corners
};

std::vector<TileQuad> TileQuads(const UiMesh& mesh) {
    std::vector<TileQuad> quads;
    for (std::size_t i = 0; i + 3 < mesh.vertices.size(); i += 4) {
        Vec2 lo = mesh.vertices[i].pos, hi = lo, uvLo = mesh.vertices[i].uv, uvHi = uvLo;
        for (std::size_t k = i; k < i + 4; ++k) {
            const UiVertex& v = mesh.vertices[k];
            if (v.pos.x <= lo.x && v.pos.y <= lo.y) uvLo = v.uv;
            if (v.pos.x >= hi.x && v.pos.y >= hi.y) uvHi = v.uv;
            lo = {std::min(lo.x, v.pos.x), std::min(lo.y, v.pos.y)};
            hi = {std::max(hi.x, v.pos.x), std::max(hi.y, v.pos.y)};
        }
        quads.push_back({{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}, uvLo, uvHi});
    }
    return quads;
}

TEST(TiledImage, TilesCoverTheRectangleOnceWithACornerAtThePivotAndCutTilesAtTheEdges) {
    Image image;
    image.type = Image::Type::Tiled;
    image.sprite = MakeSprite(400, 400, {0, 0, 400, 400});
    const Rect rect{0, 0, 1000, 600};
    UiMesh mesh;
    BuildImageMesh(image, rect, {0.5f, 0.5f}, mesh);  // the tile is the sprite's pixel size
    const std::vector<TileQuad> quads = TileQuads(mesh);
    // Corners at x = 500 +- 400k and y = 300 +- 400k: columns cut at 0 and 1000, rows at 0, 600.
    ASSERT_EQ(quads.size(), 8u);
    float area = 0;
    for (const TileQuad& q : quads) {
        EXPECT_GE(q.rect.x, rect.x);
        EXPECT_GE(q.rect.y, rect.y);
        EXPECT_LE(q.rect.x + q.rect.w, rect.x + rect.w + 1e-3f);
        EXPECT_LE(q.rect.y + q.rect.h, rect.y + rect.h + 1e-3f);
        area += q.rect.w * q.rect.h;
    }
    EXPECT_NEAR(area, rect.w * rect.h, 1);
    auto at = [&](float x, float y) {
        for (const TileQuad& q : quads)
            if (std::abs(q.rect.x - x) < 1e-3f && std::abs(q.rect.y - y) < 1e-3f) return q;
        ADD_FAILURE() << "no tile starts at " << x << ", " << y;
        return TileQuad{};
    };
    // A whole tile from the pivot: the whole sprite.
    const TileQuad whole = at(500, 300);
    EXPECT_EQ(whole.rect.w, 400);
    EXPECT_NEAR(whole.uvMin.x, 0, 1e-4);
    EXPECT_NEAR(whole.uvMax.x, 1, 1e-4);
    // The first column is the last 100 of a tile that starts at -300.
    const TileQuad cut = at(0, 300);
    EXPECT_NEAR(cut.rect.w, 100, 1e-3);
    EXPECT_NEAR(cut.uvMin.x, 0.75f, 1e-4);
    EXPECT_NEAR(cut.uvMax.x, 1, 1e-4);
    // The bottom row is the upper 300 of a tile that starts at -100.
    const TileQuad bottom = at(500, 0);
    EXPECT_NEAR(bottom.rect.h, 300, 1e-3);
    EXPECT_NEAR(bottom.uvMin.y, 0.75f, 1e-4);  // v runs from 1 at a tile's foot to 0 at its top
}

// The spans a tiled draw covers along one window axis (distinct, ordered by their start), in
// window pixels, with the texture coordinate along that axis at either end.
struct TileSpan {
    float lo, hi, uvLo, uvHi;
};

std::vector<TileSpan> TileSpans(const DrawCommand& cmd, bool alongX) {
    std::vector<TileSpan> spans;
    for (std::size_t i = 0; i + 3 < cmd.vertices.size(); i += 4) {
        TileSpan span{1e9f, -1e9f, 0, 0};
        for (std::size_t k = i; k < i + 4; ++k) {
            const DrawVertex& v = cmd.vertices[k];
            const float p = alongX ? v.pos.x : v.pos.y, uv = alongX ? v.uv.x : v.uv.y;
            if (p < span.lo) span = {p, span.hi, uv, span.uvHi};
            if (p > span.hi) span = {span.lo, p, span.uvLo, uv};
        }
        const bool seen = std::any_of(spans.begin(), spans.end(), [&](const TileSpan& o) {
            return std::fabs(o.lo - span.lo) < 1e-3f && std::fabs(o.hi - span.hi) < 1e-3f;
        });
        if (!seen) spans.push_back(span);
    }
    std::sort(spans.begin(), spans.end(),
              [](const TileSpan& a, const TileSpan& b) { return a.lo < b.lo; });
    return spans;
}

struct TileScale {
    const char* name;
    int windowWidth, windowHeight;  // in the canvas's proportions, so no letterbox
    float localScale;
};

void PrintTo(const TileScale& c, std::ostream* os) {
    *os << c.name;
}

class TiledAtAScale : public testing::TestWithParam<TileScale> {};

// Tiles of 512 units over a box of 1900 x 1300 about a pivot at (0.5, 0.25): along x a tile cut
// to 438 units, two whole ones, one cut to 438; along y (window rows run down) one cut to 463,
// a whole one, one cut to 325. Where two tiles meet they overlap by one window pixel whatever
// the scale, so a renderer that rounds each edge on its own leaves no seam.
TEST_P(TiledAtAScale, TilesOverlapByOneWindowPixelFromThePivotCornerAndAreCutAtTheEdges) {
    const TileScale& c = GetParam();
    UiScene scene(c.windowWidth, c.windowHeight);
    constexpr Vec2 kPivotAt{540, 900}, kSize{1900, 1300}, kPivot{0.5f, 0.25f};
    constexpr float kTile = 512;
    Image* img = scene.ImageBox("wood", {kPivotAt.x, kPivotAt.y, kSize.x, kSize.y});
    img->type = Image::Type::Tiled;
    img->sprite = MakeSprite(64, 64, {0, 0, 64, 64});
    img->tileSize = {kTile, kTile};
    img->rectTransform()->SetPivot(kPivot);
    img->gameObject().transform().SetLocalScale({c.localScale, c.localScale, 1});

    const DrawList list = test::BuildDrawList(scene.world);
    ASSERT_EQ(list.commands.size(), 1u);
    const float px = c.windowWidth / 1080.f * c.localScale;  // window pixels per local unit
    const float pivotX = kPivotAt.x * c.windowWidth / 1080.f;
    const float pivotY = c.windowHeight - kPivotAt.y * c.windowHeight / 1920.f;

    struct Axis {
        bool alongX;
        float edgeLo, edgeHi, pivot;
        std::vector<float> cuts;  // the tiles' sizes in units, in window order
    };
    const Axis axes[] = {
        {true, pivotX - 950 * px, pivotX + 950 * px, pivotX, {438, kTile, kTile, 438}},
        {false, pivotY - 975 * px, pivotY + 325 * px, pivotY, {463, kTile, 325}},
    };
    for (const Axis& axis : axes) {
        SCOPED_TRACE(axis.alongX ? "along x" : "along y");
        const std::vector<TileSpan> spans = TileSpans(list.commands[0], axis.alongX);
        ASSERT_EQ(spans.size(), axis.cuts.size());
        EXPECT_NEAR(spans.front().lo, axis.edgeLo, 2e-3f * axis.edgeHi);
        EXPECT_NEAR(spans.back().hi, axis.edgeHi, 2e-3f * axis.edgeHi);
        bool cornerAtPivot = false;
        for (std::size_t i = 0; i < spans.size(); ++i) {
            const TileSpan& span = spans[i];
            // x: a tile begins at the pivot; y: a tile's foot (its lower edge, the window's
            // larger y) sits on it.
            cornerAtPivot |= std::fabs((axis.alongX ? span.lo : span.hi) - axis.pivot) < 2e-2f;
            if (i + 1 < spans.size()) {
                EXPECT_NEAR(span.hi - spans[i + 1].lo, 1, 2e-3f)
                    << "between tiles " << i << " and " << i + 1;
            }
            // A tile reaches into the next one it meets: rightwards along x, upwards (to the
            // window's smaller y) along y; the last one ends at the edge. It shows its part of
            // the sprite, stretched over the overlap: never more.
            const bool reaches = axis.alongX ? i + 1 < spans.size() : i > 0;
            EXPECT_NEAR(span.hi - span.lo, axis.cuts[i] * px + (reaches ? 1 : 0), 2e-2f)
                << "tile " << i;
            EXPECT_NEAR(std::fabs(span.uvHi - span.uvLo), axis.cuts[i] / kTile, 1e-4f)
                << "tile " << i;
        }
        EXPECT_TRUE(cornerAtPivot);
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, TiledAtAScale,
                         testing::Values(TileScale{"Reference", 1080, 1920, 1},
                                         TileScale{"Phone", 486, 864, 1},
                                         TileScale{"SmallPhone", 333, 592, 1},
                                         TileScale{"ScaledUpObject", 486, 864, 1.3f}),
                         [](const testing::TestParamInfo<TileScale>& i) {
                             return std::string(i.param.name);
                         });

TEST(TiledImage, ATileTooSmallForTheRectangleIsDrawnLargerAndNoTileSizeStretches) {
    Image image;
    image.type = Image::Type::Tiled;
    image.sprite = MakeSprite(4, 4, {0, 0, 4, 4});
    image.tileSize = {0.001f, 0.001f};
    UiMesh mesh;
    BuildImageMesh(image, {0, 0, 6400, 6400}, {0.5f, 0.5f}, mesh);
    EXPECT_LE(mesh.vertices.size(), 4u * 65 * 65);

    Image plain;
    plain.type = Image::Type::Tiled;  // neither a sprite nor a tile size: one quad of colour
    UiMesh one;
    BuildImageMesh(plain, {0, 0, 300, 200}, {0.5f, 0.5f}, one);
    EXPECT_EQ(one.vertices.size(), 4u);
}

}  // namespace
}  // namespace qw
