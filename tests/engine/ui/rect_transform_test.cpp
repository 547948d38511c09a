/*
 * Builds small UI trees in a test scene, moves or resizes one rectangle, and compares the
 * resulting rectangles, positions and corners with numbers worked out by hand. Layout flows from
 * parent to child: anchors pick a point or a span in the parent's rectangle, the size delta and
 * anchored position are measured from there, and the pivot decides where the local origin lies.
 * The later cases go one step further and follow the canvas's scale and offset into the window.
 * Tests build their own scene, so no state passes between them.
 */
#include "engine/ui/rect_transform.hpp"

#include <gtest/gtest.h>

#include "tests/engine/ui/ui_test_scene.hpp"

namespace qw {
namespace {

using test::UiScene;

// The checks are non-fatal, so one run reports the mismatches in x, y, w and h together.
void ExpectRect(const Rect& r, Rect want) {
    EXPECT_FLOAT_EQ(r.x, want.x);
    EXPECT_FLOAT_EQ(r.y, want.y);
    EXPECT_FLOAT_EQ(r.w, want.w);
    EXPECT_FLOAT_EQ(r.h, want.h);
}

struct LayoutCase {
    const char* name;
    // sizeDelta is added to the span between the anchors: with anchors (0,0) to (1,1) in a 400 x
    // 200 parent, a delta of (-20,-40) gives 380 x 160. With anchors that coincide the span is
    // zero and the delta is the size itself.
    Vec2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    Rect wantRect;           // local rectangle
    // The anchor point plus the anchored position. For "top_right_corner" the anchor (1,1) lies at
    // (200,100), and adding (-5,-5) gives (195,95).
    Vec2 wantLocalPosition;  // in the parent's space (parent rect is (-200,-100) 400 x 200)
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LayoutCase; failures then print the case's name instead of its bytes.
void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << c.name;
}

class RectLayout : public testing::TestWithParam<LayoutCase> {};

TEST_P(RectLayout, RectAndLocalPositionFollowAnchorsAndPivot) {
    const LayoutCase& c = GetParam();
    UiScene s;
    GameObject* parent = CreateUiObject(s.root(), "parent");
    // The numbers in the table hold for this size alone; a change here means working out the
    // expected positions and stretched rectangles again.
    parent->GetComponent<RectTransform>()->SetSizeDelta({400, 200});
    auto* rt = CreateUiObject(*parent, "child")->GetComponent<RectTransform>();
    rt->SetAnchors(c.anchorMin, c.anchorMax);
    rt->SetPivot(c.pivot);
    rt->SetSizeDelta(c.sizeDelta);
    rt->SetAnchoredPosition(c.anchoredPosition);

    ExpectRect(rt->rect(), c.wantRect);
    EXPECT_FLOAT_EQ(rt->transform().localPosition().x, c.wantLocalPosition.x);
    EXPECT_FLOAT_EQ(rt->transform().localPosition().y, c.wantLocalPosition.y);
    // The anchored position must read back as it was set, although the local position differs from
    // it wherever the anchor is off the parent's centre.
    EXPECT_FLOAT_EQ(rt->anchoredPosition().x, c.anchoredPosition.x);
    EXPECT_FLOAT_EQ(rt->anchoredPosition().y, c.anchoredPosition.y);
}

// In "stretch_horizontally_bottom" the anchors span the parent's width but no height, so the size
// is 400+0 by 0+30. The pivot (0.5,0) puts the local rectangle at x -200, y 0, and the anchor line
// at y -100 plus 10 gives the local y of -90.
INSTANTIATE_TEST_SUITE_P(Cases, RectLayout,
                         testing::Values(LayoutCase{"centred",
                                                    {0.5f, 0.5f},
                                                    {0.5f, 0.5f},
                                                    {0.5f, 0.5f},
                                                    {100, 50},
                                                    {10, 20},
                                                    {-50, -25, 100, 50},
                                                    {10, 20}},
                                         LayoutCase{"top_right_corner",
                                                    {1, 1},
                                                    {1, 1},
                                                    {1, 1},
                                                    {100, 50},
                                                    {-5, -5},
                                                    {-100, -50, 100, 50},
                                                    {195, 95}},
                                         LayoutCase{"bottom_left_pivot",
                                                    {0, 0},
                                                    {0, 0},
                                                    {0, 0},
                                                    {30, 40},
                                                    {0, 0},
                                                    {0, 0, 30, 40},
                                                    {-200, -100}},
                                         LayoutCase{"stretch_with_inset",
                                                    {0, 0},
                                                    {1, 1},
                                                    {0.5f, 0.5f},
                                                    {-20, -40},
                                                    {0, 0},
                                                    {-190, -80, 380, 160},
                                                    {0, 0}},
                                         LayoutCase{"stretch_horizontally_bottom",
                                                    {0, 0},
                                                    {1, 0},
                                                    {0.5f, 0},
                                                    {0, 30},
                                                    {0, 10},
                                                    {-200, 0, 400, 30},
                                                    {0, -90}}),
                         [](const testing::TestParamInfo<LayoutCase>& i) {
                             // The returned string becomes part of the test's name, so case names
                             // must be unique and use letters, digits and underscores.
                             return std::string(i.param.name);
                         });

TEST(RectTransform, AnchoredPositionAndLocalPositionMoveTogether) {
    UiScene s;
    auto* rt = CreateUiObject(s.root(), "box")->GetComponent<RectTransform>();
    rt->SetAnchors({1, 0}, {1, 0});
    rt->SetAnchoredPosition({-40, 60});
    // Read back rather than computed, so the test does not depend on the size of the root.
    const Vec3 before = rt->transform().localPosition();

    // With the anchors unchanged, a shift of the local position carries over one for one: -40 + 7
    // = -33 and 60 - 3 = 57.
    rt->transform().SetLocalPosition(before + Vec3{7, -3, 0});  // as a move tween does
    EXPECT_FLOAT_EQ(rt->anchoredPosition().x, -33);
    EXPECT_FLOAT_EQ(rt->anchoredPosition().y, 57);
}

TEST(RectTransform, ResizingAParentKeepsChildrenOnTheirAnchors) {
    UiScene s;
    auto* parent = CreateUiObject(s.root(), "parent")->GetComponent<RectTransform>();
    parent->SetSizeDelta({400, 200});
    GameObject& p = parent->gameObject();
    auto* rightEdge = CreateUiObject(p, "right")->GetComponent<RectTransform>();
    rightEdge->SetAnchors({1, 0.5f}, {1, 0.5f});
    rightEdge->SetAnchoredPosition({-10, 0});
    auto* fill = CreateUiObject(p, "fill")->GetComponent<RectTransform>();
    fill->SetAnchors({0, 0}, {1, 1});
    // A zero delta on stretched anchors makes the rectangle equal to its parent's, so it has to
    // grow with it.
    fill->SetSizeDelta({0, 0});
    auto* grandchild = CreateUiObject(fill->gameObject(), "grand")->GetComponent<RectTransform>();
    // Hangs on the top-left corner of "fill", which itself moves only because its parent grows;
    // this shows that a resize reaches two levels down.
    grandchild->SetAnchors({0, 1}, {0, 1});
    grandchild->SetAnchoredPosition({5, -5});

    // Widens the parent about its central pivot, so its edges move from x = -200 and 200 to -300
    // and 300, while the height stays 200.
    parent->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 600);

    EXPECT_FLOAT_EQ(parent->rect().w, 600);
    EXPECT_FLOAT_EQ(rightEdge->transform().localPosition().x, 290);  // 300 - 10
    EXPECT_FLOAT_EQ(rightEdge->anchoredPosition().x, -10);
    ExpectRect(fill->rect(), {-300, -100, 600, 200});
    // The top-left corner of "fill" is now (-300,100); adding (5,-5) gives (-295,95).
    EXPECT_FLOAT_EQ(grandchild->transform().localPosition().x, -295);
    EXPECT_FLOAT_EQ(grandchild->transform().localPosition().y, 95);
}

TEST(RectTransform, OffsetsSetTheCornersRelativeToTheAnchors) {
    UiScene s;
    auto* parent = CreateUiObject(s.root(), "parent")->GetComponent<RectTransform>();
    parent->SetSizeDelta({400, 200});
    auto* rt = CreateUiObject(parent->gameObject(), "inset")->GetComponent<RectTransform>();
    rt->SetAnchors({0, 0}, {1, 1});
    // An off-centre pivot shows that offsets are measured from the anchors to the corners,
    // whatever the pivot. The size comes out as 360 x 140, the local lower-left corner as
    // (-90,-105) and the local position as (-100,25), which add up to (-190,-80).
    rt->SetPivot({0.25f, 0.75f});
    rt->SetOffsetMin({10, 20});
    rt->SetOffsetMax({-30, -40});

    Vec3 corners[4];
    rt->GetLocalCorners(corners);
    // Corner 0 is the lower left and corner 2 the upper right. The local matrix takes them into
    // the parent's space, where the parent's own corners are (-200,-100) and (200,100).
    const Vec3 bl = rt->transform().LocalMatrix().Apply(corners[0]);
    const Vec3 tr = rt->transform().LocalMatrix().Apply(corners[2]);
    EXPECT_FLOAT_EQ(bl.x, -190);
    EXPECT_FLOAT_EQ(bl.y, -80);
    EXPECT_FLOAT_EQ(tr.x, 170);
    EXPECT_FLOAT_EQ(tr.y, 60);
    // Setting the upper offset afterwards must leave the lower one as it was, even though the size
    // and the local position change.
    EXPECT_FLOAT_EQ(rt->offsetMin().x, 10);
    EXPECT_FLOAT_EQ(rt->offsetMax().y, -40);
}

struct LetterboxCase {
    const char* name;
    int width, height;
    float scale;
    // Half of the window space left over after scaling. At 720 x 1920 the scale is 720/1080 = 2/3,
    // the canvas is 1280 high, and (1920-1280)/2 = 320.
    Vec2 canvasMin;  // screen position of the reference rectangle's lower-left corner
};

void PrintTo(const LetterboxCase& c, std::ostream* os) {
    *os << c.name;
}

class CanvasLetterbox : public testing::TestWithParam<LetterboxCase> {};

// The scale is the smaller of width/1080 and height/1920. For 1920 x 1080 that is 1080/1920 =
// 0.5625, which makes the canvas 607.5 wide and leaves (1920-607.5)/2 = 656.25 on the left.
TEST_P(CanvasLetterbox, ReferenceRectangleIsScaledToFitAndCentred) {
    const LetterboxCase& c = GetParam();
    UiScene s(c.width, c.height);
    EXPECT_FLOAT_EQ(s.canvas->scaleFactor(), c.scale);
    // A box as large as the reference rectangle, so its world corners show where the canvas lands
    // in window pixels.
    GameObject* full = s.Box("full", {0, 0, 1080, 1920});
    Vec3 corners[4];
    full->GetComponent<RectTransform>()->GetWorldCorners(corners);
    // A tolerance rather than near-exact equality, because scales such as 2/3 have no exact float
    // value and the corners are products of them.
    EXPECT_NEAR(corners[0].x, c.canvasMin.x, 1e-3);
    EXPECT_NEAR(corners[0].y, c.canvasMin.y, 1e-3);
    EXPECT_NEAR(corners[2].x, c.canvasMin.x + 1080 * c.scale, 1e-3);
    EXPECT_NEAR(corners[2].y, c.canvasMin.y + 1920 * c.scale, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, CanvasLetterbox,
    testing::Values(LetterboxCase{"reference", 1080, 1920, 1, {0, 0}},
                    LetterboxCase{"half", 540, 960, 0.5f, {0, 0}},
                    LetterboxCase{"bars_left_and_right", 1440, 1920, 1, {180, 0}},
                    LetterboxCase{"bars_top_and_bottom", 720, 1920, 2.f / 3, {0, 320}},
                    LetterboxCase{"landscape_window", 1920, 1080, 0.5625f, {656.25f, 0}}),
    [](const testing::TestParamInfo<LetterboxCase>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace qw
