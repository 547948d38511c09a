/*
 * Draws small lists on a headless SDL renderer, reads the pixels back and compares them with
 * colours worked out by hand. The counters of the last draw tell which path a shape took (fill,
 * copy or triangles), so a test can pin the path as well as the picture. In the fixture a test
 * fills the shared list, draws and reads it in one step, then checks single pixels or counts them.
 * The list keeps its commands between draws, so tests that go through several scenes clear it
 * first. The tests outside the fixture need another frame size, a refused creation or a real
 * window.
 */
#include "engine/sdl/sdl_renderer.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/render/image_file.hpp"
#include "tests/engine/sdl/bare_sdl_copies.hpp"
#include "tests/support/temp_folder.hpp"

namespace qw {
namespace {

// Channels from 0 to 255. Alpha is left out, so a test that cares about it looks at the frame's
// bytes itself.
struct Rgb {
    int r, g, b;
};

::testing::AssertionResult PixelIs(const Texture& frame, int x, int y, Rgb want, int tol = 2) {
    // Rows are packed without padding, four bytes to a pixel: (3, 2) in a frame 16 wide starts at
    // byte (2 * 16 + 3) * 4 = 140. The index is not checked, so x and y must lie inside the frame.
    const std::uint8_t* p = &frame.rgba[(static_cast<std::size_t>(y) * frame.width + x) * 4];
    // The tolerance holds for each channel on its own. It absorbs rounding, such as a half of 255
    // that may come out as 127 or 128.
    if (std::abs(p[0] - want.r) <= tol && std::abs(p[1] - want.g) <= tol &&
        std::abs(p[2] - want.b) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "pixel (" << x << ", " << y << ") is (" << int(p[0]) << ", " << int(p[1]) << ", "
           << int(p[2]) << "), want (" << want.r << ", " << want.g << ", " << want.b << ")";
}

// The corners run clockwise from the top left and the texture coordinates span the whole texture,
// so the picture is stretched over the rectangle. A null clip leaves the command unclipped.
void AddRect(DrawList& list, Rect r, Color c, const std::shared_ptr<Texture>& tex = nullptr,
             const Rect* clip = nullptr) {
    const DrawVertex corners[4] = {{{r.x, r.y}, c, {0, 0}},
                                   {{r.x + r.w, r.y}, c, {1, 0}},
                                   {{r.x + r.w, r.y + r.h}, c, {1, 1}},
                                   {{r.x, r.y + r.h}, c, {0, 1}}};
    list.AddQuad(tex, corners, clip);
}

std::shared_ptr<Texture> SolidTexture(int w, int h, Color c) {
    auto tex = Texture::Create(w, h, "solid");
    tex->Clear(c);
    return tex;
}

// GoogleTest builds a new fixture object for each test, so uploads, counters and list commands do
// not carry over from one test to the next.
class SdlRendererTest : public ::testing::Test {
  protected:
    static constexpr int kSize = 16;
    void SetUp() override {
        renderer = SdlRenderer::CreateHeadless(kSize, kSize);
        // A fatal failure in SetUp keeps the test body from running, which is why the tests use
        // the renderer without checking it again.
        ASSERT_NE(renderer, nullptr);
        // With the list as large as the frame, one list unit is one pixel, and the tests can give
        // coordinates in pixels.
        list.width = kSize;
        list.height = kSize;
    }
    std::shared_ptr<Texture> DrawAndRead() {
        renderer->Draw(list);
        auto frame = renderer->ReadPixels();
        // ASSERT_NE needs a function returning void, so this only records the failure. Callers
        // must check the pointer themselves before they read pixels through it.
        EXPECT_NE(frame, nullptr);
        return frame;
    }
    // Counts with the default tolerance of PixelIs, so a pixel whose channels are each off by up
    // to 2 is counted too.
    int CountPixels(const Texture& frame, Rgb want) {
        int n = 0;
        for (int y = 0; y < frame.height; ++y)
            for (int x = 0; x < frame.width; ++x) n += PixelIs(frame, x, y, want) ? 1 : 0;
        return n;
    }

    std::unique_ptr<SdlRenderer> renderer;
    DrawList list;
};

TEST_F(SdlRendererTest, SolidQuadsCoverTheirPixelsInDrawOrder) {
    list.clearColor = Color::Rgb(0x000040);
    AddRect(list, {4, 4, 8, 8}, Color::Rgb(0xff0000));
    AddRect(list, {8, 8, 2, 2}, Color::Rgb(0x00ff00));  // on top of the red one
    auto frame = DrawAndRead();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->width, kSize);
    EXPECT_EQ(frame->height, kSize);
    // The red square has 8 * 8 = 64 pixels, and the green one hides 2 * 2 = 4 of them.
    EXPECT_EQ(CountPixels(*frame, {255, 0, 0}), 64 - 4);
    EXPECT_EQ(CountPixels(*frame, {0, 255, 0}), 4);
    EXPECT_TRUE(PixelIs(*frame, 4, 4, {255, 0, 0}));
    // Edges are half open: a square at 4 with a side of 8 covers 4 to 11. So 11 is still red,
    // while 3 and 12 show the clear colour.
    EXPECT_TRUE(PixelIs(*frame, 11, 11, {255, 0, 0}));
    EXPECT_TRUE(PixelIs(*frame, 9, 9, {0, 255, 0}));
    EXPECT_TRUE(PixelIs(*frame, 3, 3, {0, 0, 64}));
    EXPECT_TRUE(PixelIs(*frame, 12, 12, {0, 0, 64}));
    EXPECT_EQ(frame->rgba[3], 255);  // the frame is opaque
}

TEST_F(SdlRendererTest, TexturedQuadIsTintedByVertexColour) {
    auto tex = Texture::Create(2, 2, "quadrants");
    const std::uint8_t texels[4][4] = {
        {255, 255, 255, 255}, {255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}};
    // i % 2 is the column and i / 2 the row, so texel 2 (green) lands at the bottom left and texel
    // 3 (blue) at the bottom right.
    for (int i = 0; i < 4; ++i) std::copy(texels[i], texels[i] + 4, tex->Pixel(i % 2, i / 2));
    tex->Touch();
    // Each texel grows to 8 x 8 pixels. The samples at 2 and 13 stay well away from the seams at
    // 8.
    AddRect(list, {0, 0, 16, 16}, Color{0.5f, 1, 1, 1}, tex);
    auto frame = DrawAndRead();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(PixelIs(*frame, 2, 2, {128, 255, 255}));  // white, red halved
    EXPECT_TRUE(PixelIs(*frame, 13, 2, {128, 0, 0}));
    // The tint halves red alone, and green and blue texels have no red, so they come through
    // unchanged.
    EXPECT_TRUE(PixelIs(*frame, 2, 13, {0, 255, 0}));
    EXPECT_TRUE(PixelIs(*frame, 13, 13, {0, 0, 255}));
}

TEST_F(SdlRendererTest, AlphaBlendsOverWhatIsBelow) {
    struct Case {
        const char* name;
        float vertexAlpha;
        float texelAlpha;  // < 0: untextured
        Rgb want;
    };
    // Red over white keeps red at 255 and leaves green and blue at 255 * (1 - alpha). Vertex and
    // texel alpha multiply: 0.5 gives about 128, and 0.5 * 0.5 = 0.25 gives about 191.
    const Case cases[] = {
        {"half-transparent colour", 0.5f, -1, {255, 128, 128}},
        {"half-transparent texel", 1, 0.5f, {255, 128, 128}},
        {"both halved", 0.5f, 0.5f, {255, 191, 191}},
        {"fully transparent", 0, -1, {255, 255, 255}},
    };
    // SDL draws an axis-aligned quad on a path of its own; a triangle takes the general one.
    for (const bool quad : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (quad ? " quad" : " triangle"));
            list.Clear();
            list.clearColor = Color::White();
            auto tex =
                c.texelAlpha < 0 ? nullptr : SolidTexture(1, 1, Color{1, 0, 0, c.texelAlpha});
            const Color colour{1, 0, 0, c.vertexAlpha};
            if (quad) {
                AddRect(list, {0, 0, 16, 16}, colour, tex);
            } else {
                // Legs of 32 make the triangle cover the whole frame, as the far corner (16, 16)
                // lies just on the slanted edge x + y = 32. The sampled pixel (5, 5) is thus deep
                // inside, as it is for the quad.
                const DrawVertex tri[3] = {
                    {{0, 0}, colour, {0, 0}}, {{32, 0}, colour, {1, 0}}, {{0, 32}, colour, {0, 1}}};
                const int idx[3] = {0, 1, 2};
                list.Add(tex, tri, 3, idx, 3);
            }
            auto frame = DrawAndRead();
            ASSERT_NE(frame, nullptr);
            EXPECT_TRUE(PixelIs(*frame, 5, 5, c.want, 3));
        }
    }
}

// A 2 x 2 texture: white, red / green, blue.
std::shared_ptr<Texture> Quadrants() {
    auto tex = Texture::Create(2, 2, "quadrants");
    const std::uint8_t texels[4][4] = {
        {255, 255, 255, 255}, {255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}};
    for (int i = 0; i < 4; ++i) std::copy(texels[i], texels[i] + 4, tex->Pixel(i % 2, i / 2));
    tex->Touch();
    return tex;
}

TEST_F(SdlRendererTest, MirroredQuadsShowTheirTextureMirrored) {
    struct Case {
        const char* name;
        bool mirrorX, mirrorY;
        bool byPosition;  // the corners swapped on screen (a scale of -1), else in the texture
    };
    const Case cases[] = {
        {"left-right, on screen", true, false, true},
        {"left-right, in the texture", true, false, false},
        {"upside down, on screen", false, true, true},
        {"both, on screen", true, true, true},
        {"both, in the texture", true, true, false},
    };
    const Rgb white{255, 255, 255}, red{255, 0, 0}, green{0, 255, 0}, blue{0, 0, 255};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        list.Clear();
        float x[2] = {0, 16}, y[2] = {0, 16}, u[2] = {0, 1}, v[2] = {0, 1};
        // Each conditional names an array element, not a copy of it, so the swap changes x, y, u
        // or v in place. Swapping x puts the quad's left corners at 16 and its right ones at 0, a
        // negative width on screen.
        if (c.mirrorX) std::swap(c.byPosition ? x[0] : u[0], c.byPosition ? x[1] : u[1]);
        if (c.mirrorY) std::swap(c.byPosition ? y[0] : v[0], c.byPosition ? y[1] : v[1]);
        const Color w = Color::White();
        const DrawVertex corners[4] = {{{x[0], y[0]}, w, {u[0], v[0]}},
                                       {{x[1], y[0]}, w, {u[1], v[0]}},
                                       {{x[1], y[1]}, w, {u[1], v[1]}},
                                       {{x[0], y[1]}, w, {u[0], v[1]}}};
        list.AddQuad(Quadrants(), corners);
        auto frame = DrawAndRead();
        ASSERT_NE(frame, nullptr);
        // These rows have the left-right mirroring already applied; the checks below exchange top
        // and bottom for the other axis. The expected picture does not depend on byPosition, since
        // both ways of mirroring must look the same.
        const Rgb top[2] = {c.mirrorX ? red : white, c.mirrorX ? white : red};
        const Rgb bottom[2] = {c.mirrorX ? blue : green, c.mirrorX ? green : blue};
        EXPECT_TRUE(PixelIs(*frame, 2, 2, c.mirrorY ? bottom[0] : top[0]));
        EXPECT_TRUE(PixelIs(*frame, 13, 2, c.mirrorY ? bottom[1] : top[1]));
        EXPECT_TRUE(PixelIs(*frame, 2, 13, c.mirrorY ? top[0] : bottom[0]));
        EXPECT_TRUE(PixelIs(*frame, 13, 13, c.mirrorY ? top[1] : bottom[1]));
        // Mirroring must not push a quad onto the triangle path: it is still one copy.
        EXPECT_EQ(renderer->lastDrawCounts().copies, 1);
        EXPECT_EQ(renderer->lastDrawCounts().triangles, 0);
    }
}

TEST_F(SdlRendererTest, OnlyWhatIsNotAnUprightRectangleIsDrawnAsTriangles) {
    const Color w = Color::White();
    const auto tex = SolidTexture(4, 4, Color::Rgb(0xff0000));
    // Corners a to d always take the same texture corners in turn, so passing the positions in
    // another order turns the picture. Only the first corner takes the colour ca; the other three
    // stay white.
    const auto quad = [&](Vec2 a, Vec2 b, Vec2 c, Vec2 d, Vec2 uv0 = {0, 0}, Vec2 uv1 = {1, 1},
                          Color ca = Color::White()) {
        const DrawVertex corners[4] = {
            {a, ca, uv0}, {b, w, {uv1.x, uv0.y}}, {c, w, uv1}, {d, w, {uv0.x, uv1.y}}};
        list.AddQuad(tex, corners);
    };
    struct Case {
        const char* name;
        std::function<void()> add;
        int copies, triangles;
    };
    const Case cases[] = {
        {"upright",
         [&] {
             quad({2, 2}, {14, 2}, {14, 14}, {2, 14});
         },
         1, 0},
        {"part of the texture",
         [&] {
             // On a texture 4 texels wide, 0.25 to 0.75 is exactly texels 1 and 2, a whole source
             // rectangle that can be copied.
             quad({2, 2}, {14, 2}, {14, 14}, {2, 14}, {0.25f, 0}, {0.75f, 1});
         },
         1, 0},
        {"turned a quarter",
         [&] {
             // The outline is the same upright square, but the texture's u axis now runs down the
             // screen, so the corner positions alone are not enough to choose a copy.
             quad({14, 2}, {14, 14}, {2, 14}, {2, 2});
         },
         0, 2},
        {"turned 45 degrees",
         [&] {
             quad({8, 1}, {15, 8}, {8, 15}, {1, 8});
         },
         0, 2},
        {"corners of two colours",
         [&] {
             quad({2, 2}, {14, 2}, {14, 14}, {2, 14}, {0, 0}, {1, 1}, Color::Rgb(0x808080));
         },
         0, 2},
        {"a fraction of a texel",
         [&] {
             // 0.6 * 4 = 2.4 texels, which is no whole source rectangle, so rounding it for a copy
             // would show a different part of the texture.
             quad({2, 2}, {14, 2}, {14, 14}, {2, 14}, {0, 0}, {0.6f, 1});
         },
         0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        list.Clear();
        c.add();
        auto frame = DrawAndRead();
        ASSERT_NE(frame, nullptr);
        // One rectangle: a copy, or a fill since the texture is of one colour.
        EXPECT_EQ(renderer->lastDrawCounts().copies + renderer->lastDrawCounts().texturesFilled,
                  c.copies);
        EXPECT_EQ(renderer->lastDrawCounts().triangles, c.triangles);
        // Drawn either way (the two-coloured one a blend of red and grey-red).
        const std::uint8_t* centre = &frame->rgba[(8u * kSize + 8) * 4];
        // The darkest tint is 0x80, or 128, so red stays above 100 in each case, while the black
        // clear colour would fail. Green is 0 because the texels have none to tint.
        EXPECT_GT(centre[0], 100);
        EXPECT_EQ(centre[1], 0);
    }
}

TEST_F(SdlRendererTest, RectanglesAndTrianglesOfOneCommandKeepTheirOrder) {
    // One untextured command: a red rectangle, a green triangle over it, a blue rectangle over
    // both.
    const DrawVertex red[4] = {{{0, 0}, Color::Rgb(0xff0000), {}},
                               {{16, 0}, Color::Rgb(0xff0000), {}},
                               {{16, 16}, Color::Rgb(0xff0000), {}},
                               {{0, 16}, Color::Rgb(0xff0000), {}}};
    const DrawVertex green[3] = {{{0, 0}, Color::Rgb(0x00ff00), {}},
                                 {{16, 0}, Color::Rgb(0x00ff00), {}},
                                 {{0, 16}, Color::Rgb(0x00ff00), {}}};
    const DrawVertex blue[4] = {{{4, 4}, Color::Rgb(0x0000ff), {}},
                                {{8, 4}, Color::Rgb(0x0000ff), {}},
                                {{8, 8}, Color::Rgb(0x0000ff), {}},
                                {{4, 8}, Color::Rgb(0x0000ff), {}}};
    const int tri[3] = {0, 1, 2};
    list.AddQuad(nullptr, red);
    list.Add(nullptr, green, 3, tri, 3);
    list.AddQuad(nullptr, blue);
    // The order within a command is what is tested here. If the shapes were split into several
    // commands, the order of the commands would give the right picture by itself.
    ASSERT_EQ(list.commands.size(), 1u);
    auto frame = DrawAndRead();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(renderer->lastDrawCounts().fills, 2);
    EXPECT_EQ(renderer->lastDrawCounts().triangles, 1);
    // (6, 6) lies in all three shapes and must show the last one. (2, 2) lies in the red and the
    // green one, and (15, 15) is beyond the triangle's edge x + y = 16, where only red reaches.
    EXPECT_TRUE(PixelIs(*frame, 6, 6, {0, 0, 255}));
    EXPECT_TRUE(PixelIs(*frame, 2, 2, {0, 255, 0}));
    EXPECT_TRUE(PixelIs(*frame, 15, 15, {255, 0, 0}));
}

TEST_F(SdlRendererTest, OpaqueTexturesAtFullAlphaAreCopiedWithoutBlending) {
    // Two reds, so that the texture is copied rather than filled as one colour.
    const auto TwoReds = [](Color c) {
        auto tex = SolidTexture(2, 2, c);
        // 253 instead of 255 is enough to make the texture more than one colour, yet small enough
        // to pass the pixel checks below with their tolerance of 3.
        tex->Pixel(0, 0)[0] = 253;
        tex->Touch();
        return tex;
    };
    const auto opaque = TwoReds(Color::Rgb(0xff0000));
    struct Case {
        const char* name;
        float vertexAlpha;
        bool translucentTexel;  // one texel made half transparent
        int unblended;
    };
    const Case cases[] = {
        {"opaque", 1, false, 1},
        {"opaque, drawn half transparent", 0.5f, false, 0},
        {"a texel half transparent", 1, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto tex = TwoReds(Color::Rgb(0xff0000));
        if (c.translucentTexel) {
            // One texel below full alpha must switch the whole copy to blending. Texel (1, 1)
            // covers pixels 8 to 15 both ways, so (13, 13) shows it, while (2, 2) still shows an
            // opaque one.
            tex->Pixel(1, 1)[3] = 128;
            tex->Touch();
        }
        list.Clear();
        list.clearColor = Color::White();
        AddRect(list, {0, 0, 16, 16}, Color{1, 1, 1, c.vertexAlpha}, tex);
        auto frame = DrawAndRead();
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(renderer->lastDrawCounts().unblendedCopies, c.unblended);
        EXPECT_TRUE(
            PixelIs(*frame, 2, 2, c.vertexAlpha < 1 ? Rgb{255, 128, 128} : Rgb{255, 0, 0}, 3));
        if (c.translucentTexel) {
            EXPECT_TRUE(PixelIs(*frame, 13, 13, {255, 128, 128}, 3));
        }
    }
    // A texture that turns translucent is blended from its next upload on.
    list.Clear();
    list.clearColor = Color::White();
    // This texture lives across both draws, so the second one meets an upload that was found
    // opaque before. Reusing that finding after the pixels change would draw the texture
    // unblended.
    AddRect(list, {0, 0, 16, 16}, Color::White(), opaque);
    DrawAndRead();
    EXPECT_EQ(renderer->lastDrawCounts().unblendedCopies, 1);
    // There is no Touch here: Clear itself has to mark the pixels as new for the next draw to
    // upload them. The texel set by hand afterwards goes along in that same upload.
    opaque->Clear(Color{1, 0, 0, 0.5f});
    opaque->Pixel(0, 0)[0] = 253;
    auto frame = DrawAndRead();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(renderer->lastDrawCounts().unblendedCopies, 0);
    EXPECT_TRUE(PixelIs(*frame, 8, 8, {255, 128, 128}, 3));
}

TEST_F(SdlRendererTest, ClipRectLimitsOnlyItsOwnCommand) {
    const Rect clip{4, 4, 6, 6};
    AddRect(list, {0, 0, 16, 8}, Color::Rgb(0xff0000), nullptr, &clip);
    AddRect(list, {0, 8, 16, 8}, Color::Rgb(0x0000ff));  // unclipped again
    auto frame = DrawAndRead();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(CountPixels(*frame, {255, 0, 0}), 6 * 4);  // x 4..9, y 4..7
    EXPECT_TRUE(PixelIs(*frame, 4, 4, {255, 0, 0}));
    // Both points lie inside the red rectangle but one pixel outside the clip, on its left and on
    // its right, so they show the black background.
    EXPECT_TRUE(PixelIs(*frame, 3, 5, {0, 0, 0}));
    EXPECT_TRUE(PixelIs(*frame, 10, 5, {0, 0, 0}));
    // All 128 blue pixels are there only if the clip of the first command was lifted before the
    // second one.
    EXPECT_EQ(CountPixels(*frame, {0, 0, 255}), 16 * 8);
}

TEST_F(SdlRendererTest, EmptyClipRectDrawsNothing) {
    // No width, no height and a negative width. None of them may be taken for "no clip", which
    // would paint all 256 pixels red.
    for (const Rect clip : {Rect{4, 4, 0, 6}, Rect{4, 4, 6, 0}, Rect{4, 4, -2, 6}}) {
        list.Clear();
        AddRect(list, {0, 0, 16, 16}, Color::Rgb(0xff0000), nullptr, &clip);
        auto frame = DrawAndRead();
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(CountPixels(*frame, {255, 0, 0}), 0) << clip.w << " x " << clip.h;
    }
}

TEST_F(SdlRendererTest, RadialFanFillsItsSweepOnly) {
    // A fan from the top, clockwise through half a turn: the right half of a disc.
    const Vec2 centre{8, 8};
    const float radius = 7;
    const int segments = 16;
    // Vertex 0 is the centre, so the rim point of step i has index i + 1.
    std::vector<DrawVertex> vertices{{centre, Color::Rgb(0xffff00), {}}};
    std::vector<int> indices;
    for (int i = 0; i <= segments; ++i) {
        // Angle 0 points up, as y grows downwards and the cosine is subtracted. Step 8 is a
        // quarter turn and gives (15, 8); step 16 gives (8, 15).
        const float angle = 3.14159265f * static_cast<float>(i) / segments;
        vertices.push_back(
            {{centre.x + radius * std::sin(angle), centre.y - radius * std::cos(angle)},
             Color::Rgb(0xffff00),
             {}});
        // Each step but the first closes a triangle between the centre, the previous rim point
        // (index i) and the new one (index i + 1), so 17 rim points make 16 triangles.
        if (i > 0) indices.insert(indices.end(), {0, i, i + 1});
    }
    list.Add(nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
             static_cast<int>(indices.size()));
    auto frame = DrawAndRead();
    ASSERT_NE(frame, nullptr);
    for (const Vec2 p : {Vec2{12, 8}, Vec2{9, 3}, Vec2{9, 13}, Vec2{13, 6}})
        EXPECT_TRUE(PixelIs(*frame, int(p.x), int(p.y), {255, 255, 0}));
    // The first three points mirror the filled side, and the last two are to the right but farther
    // than 7 from the centre. They catch a fan that fills its whole disc or its bounding box.
    for (const Vec2 p : {Vec2{4, 8}, Vec2{6, 3}, Vec2{6, 13}, Vec2{15, 0}, Vec2{15, 15}})
        EXPECT_TRUE(PixelIs(*frame, int(p.x), int(p.y), {0, 0, 0}));
    // The software rasterizer snaps vertices to whole pixels, so the edge is only roughly round.
    const double halfDisc = 3.14159 * radius * radius / 2;
    const int filled = CountPixels(*frame, {255, 255, 0});
    // Half a disc of radius 7 is about 77 pixels, so the count may run from 58 to 88. A full disc
    // of about 154 fails.
    EXPECT_GT(filled, 0.75 * halfDisc);
    EXPECT_LT(filled, 1.15 * halfDisc);
}

TEST_F(SdlRendererTest, TextureIsUploadedAgainOnlyWhenItsVersionChanges) {
    auto tex = SolidTexture(2, 2, Color::Rgb(0xff0000));
    AddRect(list, {0, 0, 16, 16}, Color::White(), tex);
    auto frame = DrawAndRead();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(PixelIs(*frame, 8, 8, {255, 0, 0}));

    // Pixels changed without a new version: the uploaded copy is drawn.
    for (std::size_t i = 0; i < tex->rgba.size(); i += 4) tex->rgba[i] = 0, tex->rgba[i + 1] = 255;
    frame = DrawAndRead();
    EXPECT_TRUE(PixelIs(*frame, 8, 8, {255, 0, 0}));

    tex->Touch();
    frame = DrawAndRead();
    EXPECT_TRUE(PixelIs(*frame, 8, 8, {0, 255, 0}));

    // A new size with a new version is uploaded too.
    tex->width = tex->height = 4;
    // The buffer must match the new width and height, 4 * 4 texels of 4 bytes, before the pixels
    // are filled in and uploaded.
    tex->rgba.assign(4 * 4 * 4, 0);
    tex->Clear(Color::Rgb(0x0000ff));
    frame = DrawAndRead();
    EXPECT_TRUE(PixelIs(*frame, 8, 8, {0, 0, 255}));
    // Three uploads of the same texture leave one entry: a new version or size replaces the old
    // upload instead of adding to it.
    EXPECT_EQ(renderer->uploadedTextureCount(), 1u);
}

// A texture uploaded ahead of its draw is only copied at the draw, with the pixels of the
// upload; new pixels after it are uploaded at the draw as usual.
TEST_F(SdlRendererTest, ATextureUploadedAheadIsOnlyCopiedAtItsDraw) {
    auto tex = SolidTexture(2, 2, Color::Rgb(0xff0000));
    renderer->UploadAhead(tex);
    EXPECT_EQ(renderer->uploadedTextureCount(), 1u);
    AddRect(list, {0, 0, 16, 16}, Color::White(), tex);
    auto frame = DrawAndRead();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(PixelIs(*frame, 8, 8, {255, 0, 0}));
    // The counter covers only uploads made during the last Draw, so the one made ahead does not
    // show in it.
    EXPECT_EQ(renderer->lastDrawCounts().uploads, 0);

    tex->Clear(Color::Rgb(0x00ff00));
    tex->Touch();
    frame = DrawAndRead();
    EXPECT_TRUE(PixelIs(*frame, 8, 8, {0, 255, 0}));
    EXPECT_EQ(renderer->lastDrawCounts().uploads, 1);

    renderer->UploadAhead(tex);  // nothing new: nothing to do
    renderer->Draw(list);
    EXPECT_EQ(renderer->lastDrawCounts().uploads, 0);
    EXPECT_EQ(renderer->uploadedTextureCount(), 1u);
}

TEST_F(SdlRendererTest, UploadsOfDeadTexturesAreDropped) {
    auto kept = SolidTexture(1, 1, Color::Rgb(0xff0000));
    AddRect(list, {0, 0, 8, 8}, Color::White(), kept);
    AddRect(list, {8, 8, 8, 8}, Color::White(), SolidTexture(1, 1, Color::Rgb(0x00ff00)));
    renderer->Draw(list);
    EXPECT_EQ(renderer->uploadedTextureCount(), 2u);

    list.Clear();  // the list held the only reference to the green texture
    AddRect(list, {0, 0, 8, 8}, Color::White(), kept);
    // The count is checked after a draw and not straight after Clear, so uploads of dead textures
    // need only be gone once the next draw is done.
    renderer->Draw(list);
    EXPECT_EQ(renderer->uploadedTextureCount(), 1u);
}

TEST_F(SdlRendererTest, TextureWithBrokenPixelDataIsSkippedWithOneErrorLine) {
    LogCapture log;
    auto broken = Texture::Create(4, 4, "broken");
    // A 4 x 4 texture needs 64 bytes. With 3 left, an upload that went by width and height alone
    // would read past the end of the buffer.
    broken->rgba.resize(3);
    AddRect(list, {0, 0, 16, 16}, Color::White(), broken);
    // Drawn after the broken texture, this rectangle shows that only the broken command is skipped
    // and the rest of the list goes on.
    AddRect(list, {0, 0, 4, 4}, Color::Rgb(0xff0000));
    auto frame = DrawAndRead();
    // The second draw meets the same broken texture again, and the log must still hold a single
    // error.
    renderer->Draw(list);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(PixelIs(*frame, 8, 8, {0, 0, 0}));
    EXPECT_TRUE(PixelIs(*frame, 1, 1, {255, 0, 0}));
    ASSERT_EQ(log.errors().size(), 1u);
    EXPECT_TRUE(log.HasError("'broken'"));
}

TEST_F(SdlRendererTest, SavedPngLoadsBackWithTheSamePixels) {
    test::TempFolder folder;
    list.clearColor = Color::Rgb(0x204060);
    // Three quarters of this colour over the background gives about (199, 112, 24), so the file
    // holds three different channel values, and a swap of any two would show.
    AddRect(list, {2, 3, 9, 5}, Color{1, 0.5f, 0, 0.75f});
    auto frame = DrawAndRead();
    ASSERT_NE(frame, nullptr);
    const std::string file = folder.path() + "/shot.png";
    ASSERT_TRUE(renderer->SavePng(file));
    auto loaded = DecodeImageFile(file, nullptr);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->width, kSize);
    EXPECT_EQ(loaded->height, kSize);
    // PNG is lossless, so the bytes must match exactly, alpha included, with no tolerance.
    EXPECT_EQ(loaded->rgba, frame->rgba);
}

TEST_F(SdlRendererTest, SavingToAnUnwritablePathFailsNamingIt) {
    test::TempFolder folder;
    AddRect(list, {0, 0, 4, 4}, Color::White());
    renderer->Draw(list);
    for (const std::string& file :
         {folder.path() + "/no/such/folder/shot.png", folder.path()}) {  // a folder itself
        SCOPED_TRACE(file);
        // A new capture for each file: the second path is the beginning of the first, so an error
        // kept from the first case could pass for one that names the second.
        LogCapture log;
        EXPECT_FALSE(renderer->SavePng(file));
        EXPECT_TRUE(log.HasError(file));
    }
}

TEST(SdlRendererHeadless, RefusesABadSize) {
    // The capture must exist before the call, since the error is logged while the creation fails.
    LogCapture log;
    EXPECT_EQ(SdlRenderer::CreateHeadless(0, 10), nullptr);
    EXPECT_TRUE(log.HasError("bad size"));
}

TEST(SdlRendererOneColourTextures, AreFilledWithThePixelsOfTheirCopy) {
    constexpr int kSize = 24;
    const auto Solid = [](Color c) {
        auto t = Texture::Create(4, 4, "one colour");
        t->Clear(c);
        return t;
    };
    const auto opaque = Solid(Color{1, 0.2f, 0.4f, 1});
    const auto translucent = Solid(Color{0.1f, 0.7f, 0.9f, 0.5f});
    struct Case {
        const char* name;
        test::BareCopy copy;
    };
    // Fractional, negative and oversized targets matter because a fill has to round and cut its
    // edges at the same pixels as the copy it replaces. Tints and alphas check that the fill
    // colour is texel times tint.
    const Case cases[] = {
        {"opaque", {opaque, {0, 0, 4, 4}, {3.4f, 5.6f, 12.3f, 9.8f}}},
        {"opaque, tinted", {opaque, {0, 0, 4, 4}, {3, 5, 12, 9}, Color{0.5f, 1, 0.25f, 1}}},
        {"opaque, half faded", {opaque, {0, 0, 4, 4}, {3, 5, 12, 9}, Color{1, 1, 1, 0.5f}}},
        {"translucent texels", {translucent, {0, 0, 4, 4}, {2.5f, 2.5f, 15, 15}}},
        {"translucent, tinted and faded",
         {translucent, {1, 1, 2, 2}, {2, 2, 15, 15}, Color{0.8f, 0.6f, 1, 0.7f}}},
        {"clipped",
         {opaque,
          {0, 0, 4, 4},
          {2, 2, 18, 18},
          Color{1, 1, 1, 0.6f},
          false,
          false,
          true,
          {6, 7, 8, 9}}},
        {"partly off the window", {translucent, {0, 0, 4, 4}, {-5.5f, 16, 20, 30}}},
        {"dimming past every edge", {opaque, {0, 0, 4, 4}, {-1, -1, 26, 26}, Color{0, 0, 0, 0.4f}}},
        {"mirrored", {translucent, {0, 0, 4, 4}, {4, 4, 10, 10}, Color::White(), true, true}},
    };
    const auto background = test::Pattern(kSize, kSize);
    auto renderer = SdlRenderer::CreateHeadless(kSize, kSize);
    ASSERT_NE(renderer, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same two copies go through the renderer and through DrawBare, which supplies the
        // frame to compare with. The background lies under the tested copy so that translucent
        // cases have something to blend with.
        const std::vector<test::BareCopy> copies{
            {background, {0, 0, kSize, kSize}, {0, 0, kSize, kSize}}, c.copy};
        DrawList list;
        list.width = list.height = kSize;
        test::AddCopies(list, copies);
        renderer->Draw(list);
        EXPECT_EQ(renderer->lastDrawCounts().texturesFilled, 1);
        // The background has more than one colour, so it counts as a copy. A second copy here
        // would mean that the one-colour texture was not filled.
        EXPECT_EQ(renderer->lastDrawCounts().copies, 1);  // only the background
        const auto frame = renderer->ReadPixels();
        ASSERT_NE(frame, nullptr);
        // SDL rounds a blended fill and a blended copy differently, by one at most.
        EXPECT_TRUE(
            test::FramesMatch(*frame, *test::DrawBare(kSize, kSize, Color::Black(), copies), 1));
    }
}

TEST(SdlRendererInAWindow, ASoftwareWindowShowsTheColoursAndScaledCopiesOfTheHeadlessFrame) {
    // The window's pixels may be in another byte order than RGBA: textures go to it in its own.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("test", 0, 0, 16, 16, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    SDL_Renderer* sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    ASSERT_NE(sdl, nullptr) << SDL_GetError();
    {
        // The inner block ends the wrapper's life before SDL_DestroyRenderer below, so whatever it
        // still holds of the SDL renderer is released while that renderer exists.
        SdlRenderer renderer(sdl);
        auto headless = SdlRenderer::CreateHeadless(16, 16);
        ASSERT_NE(headless, nullptr);
        DrawList list;
        list.width = list.height = 16;
        list.clearColor = Color::Rgb(0x102030);
        test::AddCopies(list, {{test::Pattern(5, 4), {0, 0, 5, 4}, {1, 1, 13, 11}},
                               {test::Pattern(3, 3, 128),
                                {0, 0, 3, 3},
                                {6, 2, 9, 12},
                                Color{1, 0.5f, 0.5f, 1},
                                true}});
        AddRect(list, {0, 12, 16, 4}, Color::Rgb(0xff0000));
        for (int frame = 0; frame < 2; ++frame) {  // drawn directly, then from scaled copies
            SCOPED_TRACE(frame);
            renderer.Draw(list);
            headless->Draw(list);
            // 0 on the first frame and 2 on the second, one for each patterned copy. The red
            // rectangle has no texture and does not count.
            EXPECT_EQ(renderer.lastDrawCounts().cachedCopies, frame * 2);
            const auto got = renderer.ReadPixels();
            const auto want = headless->ReadPixels();
            ASSERT_NE(got, nullptr);
            ASSERT_NE(want, nullptr);
            EXPECT_TRUE(test::FramesMatch(*got, *want, 0));
            // Comparing the two frames would miss a mistake that both renderers share. A known
            // red, with no tolerance, shows that red and blue are not exchanged.
            EXPECT_TRUE(PixelIs(*got, 8, 14, {255, 0, 0}, 0));
        }
    }
    SDL_DestroyRenderer(sdl);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
}  // namespace qw
