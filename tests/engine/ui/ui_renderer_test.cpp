/*
 * Builds draw lists from small UI scenes and checks the quads in them: order, window position,
 * alpha, clipping, textures and texture coordinates. Most tests set up boxes in canvas units,
 * build a list through the shared helper and read back vertices, four to a quad, beginning at the
 * top left. The renderer walks the tree from the root, and active state, group alpha and masks act
 * on what lies below them. The text tests also count requests to a fake rasterizer, which shows
 * when a label's texture is made anew and when it is kept.
 */
#include "engine/ui/ui_renderer.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/canvas_group.hpp"
#include "engine/ui/raw_image.hpp"
#include "engine/ui/rect_mask.hpp"
#include "engine/ui/text.hpp"
#include "tests/engine/ui/draw_list_helpers.hpp"
#include "tests/engine/ui/ui_test_scene.hpp"
#include "tests/support/fake_text_rasterizer.hpp"

namespace qw {
namespace {

using test::UiScene;

// Solid quads are told apart by their red channel.
Image* Tagged(Image* img, float tag) {
    // The green, blue and alpha values are the same for all tagged quads, so the tag alone tells
    // them apart.
    img->color = {tag, 0, 0, 1};
    return img;
}

// Flattens the commands, so the result gives the drawing order however the quads are joined into
// commands.
std::vector<float> QuadTags(const DrawList& list) {
    std::vector<float> tags;
    for (const DrawCommand& c : list.commands)
        for (std::size_t i = 0; i < c.vertices.size(); i += 4)
            tags.push_back(c.vertices[i].color.r);
    return tags;
}

TEST(UiRenderer, DrawsDepthFirstWithLaterSiblingsOnTopAndSkipsWhatIsHidden) {
    UiScene s;
    Image* back = Tagged(s.ImageBox("back", {0, 0, 100, 100}), 0.1f);
    Tagged(s.ImageBox(back->gameObject(), "backChild", {0, 0, 10, 10}), 0.2f);
    Tagged(s.ImageBox("front", {0, 0, 100, 100}), 0.3f);
    Image* hidden = Tagged(s.ImageBox("hidden", {0, 0, 100, 100}), 0.4f);
    Tagged(s.ImageBox(hidden->gameObject(), "underHidden", {0, 0, 10, 10}), 0.5f);
    // An inactive object hides its whole subtree, so 0.5 must be missing too, although
    // "underHidden" itself is active.
    hidden->gameObject().SetActive(false);
    // Disables the image component alone; the object stays active.
    Tagged(s.ImageBox("disabled", {0, 0, 100, 100}), 0.6f)->SetEnabled(false);
    Tagged(s.ImageBox("last", {0, 0, 100, 100}), 0.7f);

    EXPECT_EQ(QuadTags(test::BuildDrawList(s.world)), (std::vector<float>{0.1f, 0.2f, 0.3f, 0.7f}));

    // Moves "back" to the end of its siblings, and its child goes along: 0.1 and 0.2 come last and
    // keep their order, parent before child.
    back->gameObject().SetAsLastSibling();
    EXPECT_EQ(QuadTags(test::BuildDrawList(s.world)), (std::vector<float>{0.3f, 0.7f, 0.1f, 0.2f}));
}

TEST(UiRenderer, MapsTheLetterboxedCanvasToWindowPixels) {
    UiScene s(1440, 960);  // scale 0.5; the reference rectangle starts at window x 450
    // The canvas counts y upwards from the bottom and the window downwards from the top. The box
    // is 50 x 100 pixels at scale 0.5, so its top lies at 960 - 100 = 860 and its right edge at
    // 450 + 50 = 500.
    s.ImageBox("corner", {0, 0, 100, 200});
    const DrawList list = test::BuildDrawList(s.world);
    EXPECT_EQ(list.width, 1440);
    EXPECT_EQ(list.height, 960);
    const std::vector<DrawVertex> v = test::AllVertices(list);
    ASSERT_EQ(v.size(), 4u);
    EXPECT_EQ(v[0].pos, (Vec2{450, 860}));  // top-left
    EXPECT_EQ(v[2].pos, (Vec2{500, 960}));  // bottom-right
}

TEST(UiRenderer, CanvasGroupAlphaMultipliesDownTheTree) {
    UiScene s;
    GameObject* outer = s.Box("outer", {0, 0, 500, 500});
    outer->AddComponent<CanvasGroup>()->alpha = 0.5f;
    GameObject* inner = s.Box(*outer, "inner", {0, 0, 500, 500});
    inner->AddComponent<CanvasGroup>()->alpha = 0.5f;
    Image* img = s.ImageBox(*inner, "img", {0, 0, 10, 10});
    img->color.a = 0.8f;
    s.ImageBox("outside", {0, 0, 10, 10});

    std::vector<DrawVertex> v = test::AllVertices(test::BuildDrawList(s.world));
    ASSERT_EQ(v.size(), 8u);
    // Both groups and the image's own alpha multiply: 0.5 * 0.5 * 0.8 = 0.2. Vertex 4 begins the
    // quad of "outside", which has no group above it and keeps 1.
    EXPECT_FLOAT_EQ(v[0].color.a, 0.2f);
    EXPECT_FLOAT_EQ(v[4].color.a, 1.f);

    // At zero the quads are left out of the list, not drawn transparent, so the four vertices of
    // "outside" remain.
    inner->GetComponent<CanvasGroup>()->alpha = 0;
    EXPECT_EQ(test::AllVertices(test::BuildDrawList(s.world)).size(), 4u);
}

TEST(UiRenderer, RectMaskClipsDescendantsToItsRectangle) {
    UiScene s;
    Image* frame = s.ImageBox("frame", {100, 100, 400, 400});
    frame->gameObject().AddComponent<RectMask>();
    GameObject& f = frame->gameObject();
    s.ImageBox(f, "zoomed", {-100, -100, 600, 600});  // spills over every edge
    s.ImageBox(f, "outside", {500, 500, 50, 50});     // wholly outside the frame
    // Its image is clipped by the frame's mask alone, since its own mask acts on descendants. It
    // therefore shares the clip of "zoomed" and can join its command.
    Image* nested = s.ImageBox(f, "nested", {300, 300, 200, 200});
    nested->gameObject().AddComponent<RectMask>();
    s.ImageBox(nested->gameObject(), "deep", {0, 0, 300, 300});

    const DrawList list = test::BuildDrawList(s.world);
    ASSERT_EQ(list.commands.size(), 3u);
    EXPECT_FALSE(list.commands[0].clip);  // the mask's own image
    EXPECT_EQ(list.commands[0].vertices.size(), 4u);
    ASSERT_TRUE(list.commands[1].clip);  // "zoomed" and "nested", joined; "outside" dropped
    // The frame covers y 100 to 500 from the bottom, so measured from the top of the 1920-pixel
    // window the clip begins at 1920 - 500.
    EXPECT_EQ(list.commands[1].clipRect, (Rect{100, 1920 - 500, 400, 400}));
    EXPECT_EQ(list.commands[1].vertices.size(), 8u);
    ASSERT_TRUE(list.commands[2].clip);  // the overlap of both masks
    // "nested" covers 400 to 600 on both axes in canvas units and the frame 100 to 500. The
    // overlap is 400 to 500, which is 100 x 100.
    EXPECT_EQ(list.commands[2].clipRect, (Rect{400, 1920 - 500, 100, 100}));
}

// The list and the renderer are both reused on purpose: commands, vertices or clips left from the
// first build would show up in the second.
TEST(UiRenderer, RebuildingIntoTheSameListReflectsEachFrameOnly) {
    UiScene s;
    UiRenderer renderer;
    DrawList list;
    // A new texture for each image keeps the two quads from joining, so the commands can be
    // counted.
    auto textured = [](Image* img) {
        img->sprite = Sprite::FromTexture(Texture::Create(4, 4));
        return img;
    };
    textured(s.ImageBox("a", {0, 0, 10, 10}));
    Image* b = textured(s.ImageBox("b", {0, 0, 10, 10}));
    GameObject* late = s.Box("late", {0, 0, 10, 10});
    renderer.Build(s.world, list);
    ASSERT_EQ(list.commands.size(), 2u);

    // Components added after a frame count from the next one.
    b->gameObject().SetActive(false);
    // An image without a sprite draws a plain quad, which is why the command's texture is null
    // below.
    late->AddComponent<Image>()->color = Color::Black();
    late->AddComponent<CanvasGroup>()->alpha = 0.5f;
    renderer.Build(s.world, list);
    ASSERT_EQ(list.commands.size(), 2u);
    EXPECT_EQ(list.commands[1].texture, nullptr);
    // Four vertices, so the quad of "b" that filled this command in the first build is gone.
    EXPECT_EQ(list.commands[1].vertices.size(), 4u);
    EXPECT_FLOAT_EQ(list.commands[1].vertices[0].color.a, 0.5f);
    EXPECT_EQ(list.commands[0].vertices.size(), 4u);
    EXPECT_FALSE(list.commands[0].clip);
}

// The label covers x 100 to 500 and y 100 to 200 in units, which at scale 0.5 is x 50 to 250 and y
// 50 to 100 in pixels from the bottom.
struct TextFixture {
    UiScene s{540, 960};  // scale 0.5
    test::FakeTextRasterizer raster;
    Text* label = nullptr;
    TextFixture() {
        s.world.SetService<TextRasterizer>(&raster);
        label = s.Box("label", {100, 100, 400, 100})->AddComponent<Text>();
        label->text = "abcd";
    }
};

TEST(UiText, IsRasterizedAtWindowScaleAndPlacedByItsAlignment) {
    struct Case {
        TextAnchor anchor;
        Rect want;  // window pixels: x, y (top), w, h
    };
    // Text of 80 x 40 units (40 x 20 pixels) in a box of x 100..500, y 100..200.
    for (const Case& c : {Case{TextAnchor::MiddleCenter, {130, 960 - 85, 40, 20}},
                          Case{TextAnchor::LowerRight, {210, 960 - 70, 40, 20}},
                          Case{TextAnchor::UpperLeft, {50, 960 - 100, 40, 20}}}) {
        // A new fixture for each case, so the request count starts from zero.
        TextFixture t;
        t.label->alignment = c.anchor;
        const std::vector<DrawVertex> v = test::AllVertices(test::BuildDrawList(t.s.world));
        ASSERT_EQ(v.size(), 4u);
        EXPECT_EQ(v[0].pos, (Vec2{c.want.x, c.want.y}));
        EXPECT_EQ(v[2].pos, (Vec2{c.want.x + c.want.w, c.want.y + c.want.h}));
        ASSERT_EQ(t.raster.requests.size(), 1u);
        EXPECT_EQ(t.raster.requests[0].size, 20);
        EXPECT_EQ(t.raster.requests[0].font, "font/main");
        EXPECT_FLOAT_EQ(t.raster.requests[0].wrapWidth, 200);
    }
}

TEST(UiText, KeepsItsTextureUntilTheTextOrItsLayoutChanges) {
    TextFixture t;
    test::BuildDrawList(t.s.world);
    // Colour is not part of what is rasterized, so the draw after this reuses the texture.
    t.label->color = Color::Black();
    test::BuildDrawList(t.s.world);
    EXPECT_EQ(t.raster.requests.size(), 1u);

    // Each change is followed by a draw of its own, so the requests line up: index 1 is the text,
    // 2 the wrap and 3 the alignment.
    t.label->text = "abcdef";
    test::BuildDrawList(t.s.world);
    t.label->horizontalOverflow = HorizontalWrapMode::Overflow;
    test::BuildDrawList(t.s.world);
    t.label->alignment = TextAnchor::UpperRight;
    test::BuildDrawList(t.s.world);
    ASSERT_EQ(t.raster.requests.size(), 4u);
    EXPECT_EQ(t.raster.requests[1].text, "abcdef");
    // Overflow turns wrapping off, which is passed on as a width of 0.
    EXPECT_FLOAT_EQ(t.raster.requests[2].wrapWidth, 0);
    EXPECT_EQ(t.raster.requests[3].align, HorizontalAlign::Right);

    // Set directly on the canvas, so no frame has to run first. The scale goes from 0.5 to 1 and
    // the pixel size from 20 to 40.
    t.s.canvas->SetScreenSize(1080, 1920);
    test::BuildDrawList(t.s.world);
    ASSERT_EQ(t.raster.requests.size(), 5u);
    EXPECT_EQ(t.raster.requests[4].size, 40);
}

TEST(UiText, PreferredSizeIsMeasuredInUiUnits) {
    TextFixture t;  // the window's scale does not matter here
    // Twice the 40 x 20 pixels that the same text takes up when drawn at scale 0.5.
    EXPECT_EQ(t.label->PreferredSize(), (Vec2{80, 40}));
    EXPECT_TRUE(t.raster.requests.empty());  // measuring makes no texture
}

TEST(UiText, DrawsNothingWithoutARasterizer) {
    UiScene s;
    s.Box("label", {0, 0, 100, 100})->AddComponent<Text>()->text = "hello";
    EXPECT_TRUE(test::BuildDrawList(s.world).commands.empty());
}

TEST(UiRawImage, ShowsThePartOfTheTexturePickedByUvRect) {
    UiScene s;
    auto* raw = s.Box("video", {0, 0, 100, 100})->AddComponent<RawImage>();
    raw->texture = Texture::Create(8, 8);
    raw->uvRect = {0.5f, 0, 0.5f, 0.25f};  // the right half of the bottom quarter

    const DrawList list = test::BuildDrawList(s.world);
    ASSERT_EQ(list.commands.size(), 1u);
    EXPECT_EQ(list.commands[0].texture, raw->texture);
    const std::vector<DrawVertex>& v = list.commands[0].vertices;
    // uvRect counts y from the bottom of the texture, while the vertices' v runs down from the
    // top. The part from 0 to 0.25 therefore becomes v = 1 - 0.25 = 0.75 at the top edge and 1 at
    // the bottom; u runs from 0.5 to 0.5 + 0.5 = 1.
    EXPECT_EQ(v[0].uv, (Vec2{0.5f, 0.75f}));  // top-left
    EXPECT_EQ(v[2].uv, (Vec2{1.f, 1.f}));     // bottom-right
}

}  // namespace
}  // namespace qw
