/*
 * Checks the conversions between window points and a rectangle's local or world space, and the hit
 * test built on the same geometry. The parameterized part places a rectangle under a scaled or
 * rotated parent in windows of several shapes, projects known local points to the screen, and asks
 * the utility to bring them back or to tell inside from outside. The plain tests at the end pin
 * down fixed numbers for a letterboxed window and the result for a rectangle that cannot be
 * inverted.
 */
#include "engine/ui/rect_transform_utility.hpp"

#include <gtest/gtest.h>

#include "tests/engine/ui/ui_test_scene.hpp"

namespace qw {
namespace {

using test::UiScene;

struct ConversionCase {
    const char* name;
    int width, height;  // window
    float rotation;     // of the rectangle's parent, degrees
    Vec3 parentScale;
};

void PrintTo(const ConversionCase& c, std::ostream* os) {
    *os << c.name;
}

// SetUp runs before each test of each case, so a test gets a scene of its own.
class ScreenConversions : public testing::TestWithParam<ConversionCase> {
  protected:
    // A picture frame inside a transformed parent, as a zoomed or rotated picture is.
    void SetUp() override {
        const ConversionCase& c = GetParam();
        scene = std::make_unique<UiScene>(c.width, c.height);
        GameObject* parent = scene->Box("parent", {100, 300, 800, 600});
        parent->transform().SetLocalRotation(c.rotation);
        parent->transform().SetLocalScale(c.parentScale);
        rect = CreateUiObject(*parent, "picture")->GetComponent<RectTransform>();
        rect->SetSizeDelta({400, 300});
        // The pivot is the local origin, so the rectangle reaches from -0.3 * 400 = -120 to 280 in
        // x and from -0.6 * 300 = -180 to 120 in y.
        rect->SetPivot({0.3f, 0.6f});
        rect->SetAnchoredPosition({25, -40});
    }
    std::unique_ptr<UiScene> scene;
    // Points into the scene's objects and is valid as long as the scene is.
    RectTransform* rect = nullptr;
};

TEST_P(ScreenConversions, LocalPointsRoundTripThroughTheScreen) {
    // The pivot, two opposite corners and a point with fractions inside.
    for (Vec2 local : {Vec2{0, 0}, Vec2{-120, -180}, Vec2{280, 120}, Vec2{33.5f, -71.25f}}) {
        const Vec3 world = rect->transform().TransformPoint(Vec3{local.x, local.y, 0});
        const Vec2 screen = RectTransformUtility::WorldToScreenPoint(world);
        Vec2 back;
        ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, screen, back));
        // Wider than the world tolerance below, because going back divides by the scales. In
        // "letterbox_tall_small" the canvas scale 0.5 and the parent's y scale 0.5 make a local
        // unit a quarter of a pixel, so a screen error grows fourfold.
        EXPECT_NEAR(back.x, local.x, 1e-2) << local.x << "," << local.y;
        EXPECT_NEAR(back.y, local.y, 1e-2) << local.x << "," << local.y;

        Vec3 worldBack;
        ASSERT_TRUE(
            RectTransformUtility::ScreenPointToWorldPointInRectangle(*rect, screen, worldBack));
        EXPECT_NEAR(worldBack.x, world.x, 1e-3);
        EXPECT_NEAR(worldBack.y, world.y, 1e-3);
    }
}

// The probes lie one local unit inside two opposite corners, then one unit beyond the left edge
// and one beyond the top edge. They are chosen in local space, so they keep their side of the edge
// under rotation and scale.
TEST_P(ScreenConversions, ContainmentFollowsTheTransformedRectangle) {
    const Rect r = rect->rect();
    auto screenOf = [&](float x, float y) {
        return RectTransformUtility::WorldToScreenPoint(
            rect->transform().TransformPoint({x, y, 0}));
    };
    EXPECT_TRUE(
        RectTransformUtility::RectangleContainsScreenPoint(*rect, screenOf(r.x + 1, r.y + 1)));
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(
        *rect, screenOf(r.x + r.w - 1, r.y + r.h - 1)));
    EXPECT_FALSE(
        RectTransformUtility::RectangleContainsScreenPoint(*rect, screenOf(r.x - 1, r.y + 1)));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(
        *rect, screenOf(r.x + 1, r.y + r.h + 1)));
}

// 1600 x 1920 gives scale 1 with bars of 260 pixels at the sides; 540 x 1400 gives scale 0.5 with
// bars of 220 above and below. The last case also squashes y alone, so the two axes need different
// factors.
INSTANTIATE_TEST_SUITE_P(
    Transforms, ScreenConversions,
    testing::Values(ConversionCase{"reference", 1080, 1920, 0, {1, 1, 1}},
                    ConversionCase{"zoomed", 1080, 1920, 0, {2, 2, 1}},
                    ConversionCase{"letterbox_wide_rotated", 1600, 1920, 30, {1.5f, 1.5f, 1}},
                    ConversionCase{"letterbox_tall_small", 540, 1400, -75, {1, 0.5f, 1}}),
    [](const testing::TestParamInfo<ConversionCase>& i) { return std::string(i.param.name); });

TEST(ScreenConversion, UsesTheLetterboxOffsetAndScale) {
    UiScene s(1440, 960);  // scale 0.5, reference rectangle from x = 450 to 990
    auto* rt = s.Box("box", {0, 0, 200, 100})->GetComponent<RectTransform>();
    Vec2 local;
    // 500 is 50 pixels right of the canvas's edge at 450, and 50 / 0.5 = 100 units; 25 / 0.5 = 50.
    // The box's local origin is its lower-left corner.
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*rt, {500, 25}, local));
    EXPECT_FLOAT_EQ(local.x, 100);
    EXPECT_FLOAT_EQ(local.y, 50);
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*rt, {440, 25}));  // in the bar
}

TEST(ScreenConversion, FailsForACollapsedRectangle) {
    UiScene s;
    GameObject* box = s.Box("box", {0, 0, 200, 100});
    // A zero x scale maps the whole width onto one line, so no single local point belongs to a
    // screen point.
    box->transform().SetLocalScale({0, 1, 1});
    // An arbitrary value that must survive: a failed conversion leaves the output untouched.
    Vec2 local{7, 7};
    EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(
        *box->GetComponent<RectTransform>(), {10, 10}, local));
    EXPECT_EQ(local, (Vec2{7, 7}));
    // Even the point at the box's own corner counts as outside.
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(
        *box->GetComponent<RectTransform>(), {0, 0}));
}

}  // namespace
}  // namespace qw
