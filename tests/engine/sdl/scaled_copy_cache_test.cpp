/*
 * Checks that drawing a scaled texture through a cached, prescaled copy gives the same pixels as
 * SDL's direct draw, and that the cache stays within its limits. The first fixture draws whole
 * frames with SdlRenderer and compares them with bare SDL frames of the same copies. The second
 * drives ScaledCopyCache by hand, with Get for each draw and EndFrame between frames. Both rest on
 * one rule: the first request for a size is refused and drawn directly, and a repeat may get a
 * copy. Tests therefore draw a frame twice before they expect a cached copy.
 */
#include "engine/sdl/scaled_copy_cache.hpp"

#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/sdl/sdl_renderer.hpp"
#include "tests/engine/sdl/bare_sdl_copies.hpp"

namespace qw {
namespace {

using test::BareCopy;

class ScaledCopiesTest : public ::testing::Test {
  protected:
    static constexpr int kSize = 32;
    void SetUp() override {
        renderer = SdlRenderer::CreateHeadless(kSize, kSize);
        ASSERT_NE(renderer, nullptr);
    }
    // The frame of a background and copies, drawn by the renderer.
    std::shared_ptr<Texture> Draw(const std::vector<BareCopy>& copies) {
        DrawList list;
        list.width = list.height = kSize;
        // The background goes into the list first, because later quads blend over what is already
        // there.
        test::AddCopies(list, WithBackground(copies));
        renderer->Draw(list);
        return renderer->ReadPixels();
    }
    // The reference frame, with the same background and order as Draw, so any difference comes
    // from how the copies were drawn.
    std::shared_ptr<Texture> Bare(const std::vector<BareCopy>& copies) {
        return test::DrawBare(kSize, kSize, Color::Black(), WithBackground(copies));
    }
    // Copies over an unscaled picture, so that blending shows.
    std::vector<BareCopy> WithBackground(const std::vector<BareCopy>& copies) {
        // Drawn 32 x 32 to 32 x 32, the background is unscaled and never adds to the cached count.
        std::vector<BareCopy> all{{background, {0, 0, kSize, kSize}, {0, 0, kSize, kSize}}};
        all.insert(all.end(), copies.begin(), copies.end());
        return all;
    }
    // Counts the draws of the latest frame that used a copy, so read it before the next Draw
    // replaces the figures.
    int Cached() const { return renderer->lastDrawCounts().cachedCopies; }

    std::shared_ptr<Texture> background = test::Pattern(kSize, kSize);
    std::unique_ptr<SdlRenderer> renderer;
};

TEST_F(ScaledCopiesTest, ACopyMadeAtItsSizeDrawsWhatTheDirectDrawDraws) {
    const auto small = test::Pattern(10, 8);
    const auto big = test::Pattern(40, 30);
    const auto translucent = test::Pattern(10, 8, 160);
    struct Case {
        const char* name;
        BareCopy copy;
    };
    const Case cases[] = {
        {"scaled up", {small, {0, 0, 10, 8}, {3.3f, 4.7f, 21.6f, 17.2f}}},
        {"scaled down", {big, {0, 0, 40, 30}, {2, 3, 17, 13}}},
        {"a part, scaled", {big, {12, 5, 9, 7}, {1.5f, 1, 25, 20}}},
        {"mirrored, its own size", {small, {0, 0, 10, 8}, {5, 5, 10, 8}, Color::White(), true}},
        {"mirrored both ways, scaled",
         {small, {0, 0, 10, 8}, {4, 2, 23, 19}, Color::White(), true, true}},
        {"upside down, scaled", {big, {0, 0, 40, 30}, {4, 2, 23, 19}, Color::White(), false, true}},
        {"translucent texels, tinted, faded",
         {translucent, {0, 0, 10, 8}, {2, 6, 27, 21}, Color{1, 0.6f, 0.3f, 0.7f}}},
        {"translucent, mirrored, tinted",
         {translucent, {0, 0, 10, 8}, {2, 6, 27, 21}, Color{0.5f, 1, 1, 0.8f}, true}},
    };
    // The renderer lives through all the cases, so each needs a texture, source part or target
    // size not seen before; otherwise its first draw would already find a copy.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto want = Bare({c.copy});
        const auto first = Draw({c.copy});
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(Cached(), 0);  // a first sight is drawn directly
        // Tolerance 0: the direct draw and, below, the cached one must both equal SDL's frame
        // exactly.
        EXPECT_TRUE(test::FramesMatch(*first, *want, 0));
        const auto second = Draw({c.copy});
        ASSERT_NE(second, nullptr);
        EXPECT_EQ(Cached(), 1);
        EXPECT_TRUE(test::FramesMatch(*second, *want, 0));
    }
}

TEST_F(ScaledCopiesTest, ClippedCopiesAreTheWholeCopyCut) {
    // Clipped (by a clip rectangle or the window's edge), SDL scales only the visible part of
    // the texture, whose edges it rounds to whole texels, so its pixels there shift by up to a
    // texel; the copy is scaled whole and then cut, as if nothing clipped it: the reference is
    // the unclipped draw on a window large enough to hold it, cut the same way.
    const auto small = test::Pattern(10, 8);
    struct Case {
        const char* name;
        BareCopy copy;
    };
    const Case cases[] = {
        {"by a clip rectangle",
         {small,
          {0, 0, 10, 8},
          {3, 4, 21, 17},
          Color::White(),
          false,
          false,
          true,
          {8, 8, 10, 10}}},
        {"off the left edge", {small, {0, 0, 10, 8}, {-7.5f, 20, 30, 25}}},
        {"off the top, mirrored", {small, {0, 0, 10, 8}, {6, -9, 30, 25}, Color::White(), true}},
        {"clipped, tinted, mirrored",
         {small,
          {0, 0, 10, 8},
          {-3, 2, 30, 25},
          Color{1, 1, 0.5f, 0.6f},
          true,
          false,
          true,
          {0, 4, 20, 12}}},
    };
    // The margin must exceed the furthest overhang. The copy at y = -9 starts at row 7 of the
    // larger frame, and the 64-pixel side also holds the one ending at 45 + 16 = 61.
    constexpr int kMargin = 16;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A first sight, drawn directly; only the next frame uses the copy under test.
        Draw({c.copy});
        const auto cached = Draw({c.copy});
        ASSERT_NE(cached, nullptr);
        EXPECT_EQ(Cached(), 1);
        // Moved by whole pixels from where SDL puts it (it truncates towards zero).
        BareCopy whole = c.copy;
        whole.clipped = false;
        // Truncate first, then add the margin: -7.5 becomes -7 and lands at 9. Adding first would
        // give 8.5, truncated to 8, one pixel off.
        whole.dst.x = static_cast<float>(static_cast<int>(c.copy.dst.x) + kMargin);
        whole.dst.y = static_cast<float>(static_cast<int>(c.copy.dst.y) + kMargin);
        // The background shifts by the same margin, so pixel (x, y) here matches (x + 16, y + 16)
        // there, blending included.
        BareCopy wholeBackground{
            background, {0, 0, kSize, kSize}, {kMargin, kMargin, kSize, kSize}};
        const auto big = test::DrawBare(kSize + 2 * kMargin, kSize + 2 * kMargin, Color::Black(),
                                        {wholeBackground, whole});
        const auto bare = Bare({});
        // Without a clip rectangle the window's edge does the cutting, so every pixel of the
        // window is compared with the large frame.
        const Rect clip = c.copy.clipped ? c.copy.clip : Rect{0, 0, kSize, kSize};
        int checked = 0;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                const bool inside =
                    x >= clip.x && x < clip.x + clip.w && y >= clip.y && y < clip.y + clip.h;
                const std::uint8_t* got = cached->Pixel(x, y);
                // Outside the clip the bare background must show, which catches a copy that spills
                // over its rectangle.
                const std::uint8_t* want =
                    inside ? big->Pixel(x + kMargin, y + kMargin) : bare->Pixel(x, y);
                for (int k = 0; k < 3; ++k) ASSERT_EQ(got[k], want[k]) << x << ", " << y;
                checked += inside ? 1 : 0;
            }
        // Guards against a clip that covers no pixel, which would let the case pass without
        // comparing any of the copy.
        EXPECT_GT(checked, 0);
    }
}

TEST_F(ScaledCopiesTest, NewPixelsGetANewCopy) {
    auto tex = test::Pattern(10, 8);
    const BareCopy copy{tex, {0, 0, 10, 8}, {2, 2, 25, 20}};
    const BareCopy smaller{tex, {0, 0, 10, 8}, {2, 2, 15, 12}};
    Draw({copy, smaller});
    // The second frame makes both copies, one for each size of the same texture.
    Draw({copy, smaller});
    ASSERT_EQ(Cached(), 2);
    tex->Clear(Color::Rgb(0x20c040));
    tex->Pixel(0, 0)[0] = 0;  // not one colour, so still a copy
    tex->Touch();
    for (int frame = 0; frame < 2; ++frame) {
        SCOPED_TRACE(frame);
        const auto got = Draw({copy});
        ASSERT_NE(got, nullptr);
        // The frame number is also the expected count: 0 while the new pixels are a first sight, 1
        // once their copy is made.
        EXPECT_EQ(Cached(), frame);
        EXPECT_TRUE(test::FramesMatch(*got, *Bare({copy}), 0));
    }
    // The new copy took the old one's memory; the old pixels at the other size are still kept,
    // until they have gone undrawn long enough.
    EXPECT_EQ(renderer->scaledCopyCount(), 2u);
    // 25 x 20 x 4 = 2000 bytes for the new copy plus 15 x 12 x 4 = 720 for the old smaller one.
    EXPECT_EQ(renderer->scaledCopyBytes(), (25u * 20u + 15u * 12u) * 4u);
    // Only the larger size is drawn here, so the smaller one ages out while the larger stays in
    // use.
    for (std::uint64_t i = 0; i < ScaledCopyCache::kKeepFrames; ++i) Draw({copy});
    EXPECT_EQ(renderer->scaledCopyCount(), 1u);
    EXPECT_EQ(renderer->scaledCopyBytes(), 25u * 20u * 4u);
}

TEST_F(ScaledCopiesTest, CopiesNotDrawnForAFewFramesAreDropped) {
    const BareCopy copy{test::Pattern(10, 8), {0, 0, 10, 8}, {2, 2, 25, 20}};
    Draw({copy});
    Draw({copy});
    ASSERT_EQ(renderer->scaledCopyCount(), 1u);
    EXPECT_EQ(renderer->scaledCopyBytes(), 25u * 20u * 4u);
    // Starts at 1, so it draws one empty frame fewer than the limit and the copy must survive.
    for (std::uint64_t i = 1; i < ScaledCopyCache::kKeepFrames; ++i) Draw({});
    EXPECT_EQ(renderer->scaledCopyCount(), 1u);  // still wanted back soon
    // Using the copy restarts its count of undrawn frames, so the loop below needs the full
    // kKeepFrames to drop it.
    Draw({copy});
    EXPECT_EQ(Cached(), 1);
    for (std::uint64_t i = 0; i < ScaledCopyCache::kKeepFrames; ++i) Draw({});
    EXPECT_EQ(renderer->scaledCopyCount(), 0u);
    EXPECT_EQ(renderer->scaledCopyBytes(), 0u);
}

TEST_F(ScaledCopiesTest, ASizeThatChangesEveryFrameMakesNoCopies) {
    const auto tex = test::Pattern(10, 8);
    for (int frame = 0; frame < 8; ++frame) {
        // Widths run 12, 13.5, 15 up to 22.5. Cut to whole pixels they are 12, 13, 15, 16, 18, 19,
        // 21 and 22, so no size repeats and each frame is a first sight.
        const BareCopy copy{
            tex, {0, 0, 10, 8}, {1, 1, 12.f + static_cast<float>(frame) * 1.5f, 20}};
        const auto got = Draw({copy});
        ASSERT_NE(got, nullptr);
        EXPECT_EQ(Cached(), 0);
        EXPECT_EQ(renderer->scaledCopyCount(), 0u);
        EXPECT_TRUE(test::FramesMatch(*got, *Bare({copy}), 0));
    }
    // The same size twice in one frame (tiles): the second draw uses a copy made at once.
    const BareCopy left{tex, {0, 0, 10, 8}, {0, 0, 15, 12}};
    BareCopy right = left;
    // 15.5 truncates to 15, so the right tile starts just where the 15-pixel left one ends.
    right.dst.x = 15.5f;
    const auto got = Draw({left, right});
    // One, not two: the left tile was the first sight and was drawn directly.
    EXPECT_EQ(Cached(), 1);
    EXPECT_TRUE(test::FramesMatch(*got, *Bare({left, right}), 0));
}

TEST_F(ScaledCopiesTest, UnscaledAndOneColourDrawsMakeNoCopies) {
    // 10.9 x 8.2 truncates to 10 x 8, the size of the source, so nothing is scaled despite the
    // fractions.
    const BareCopy unscaled{test::Pattern(10, 8), {0, 0, 10, 8}, {3.5f, 2, 10.9f, 8.2f}};
    const auto solid = Texture::Create(4, 4, "solid");
    solid->Clear(Color::Rgb(0x804020));
    const BareCopy oneColour{solid, {0, 0, 4, 4}, {0, 0, 30, 30}};
    // Three frames, since a scaled picture of several colours would have had its copy by the
    // second.
    for (int frame = 0; frame < 3; ++frame) Draw({unscaled, oneColour});
    EXPECT_EQ(Cached(), 0);
    EXPECT_EQ(renderer->scaledCopyCount(), 0u);
}

// The cache alone, over a small software renderer and a 4 x 4 source.
class ScaledCopyCacheTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_NE(surface, nullptr);
        ASSERT_NE(renderer, nullptr);
        ASSERT_NE(source, nullptr);
    }
    // The texture belongs to the renderer and the renderer draws on the surface, so they go in the
    // reverse of the order they were made.
    void TearDown() override {
        SDL_DestroyTexture(source);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    // Members are initialised in declaration order, and each of these three needs the one before
    // it.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    SDL_Texture* source =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 4, 4);
};

TEST_F(ScaledCopyCacheTest, PastItsBoundDrawsGoDirect) {
    {
        // Room for 400 + 100 = 500 bytes in total, while the 1000 allowed per frame never gets in
        // the way. The enclosing block destroys the cache before TearDown destroys the renderer it
        // was given.
        ScaledCopyCache cache(renderer, 10 * 10 * 4 + 5 * 5 * 4, 1000);
        // The keys differ only in their last two numbers, the copy's size, which costs width x
        // height x 4 bytes.
        const ScaledCopyCache::Key ten{1, 1, 0, 0, 4, 4, 10, 10};
        const ScaledCopyCache::Key five{1, 1, 0, 0, 4, 4, 5, 5};
        const ScaledCopyCache::Key six{1, 1, 0, 0, 4, 4, 6, 6};
        for (const auto* key : {&ten, &five, &six}) EXPECT_EQ(cache.Get(*key, source), nullptr);
        cache.EndFrame();
        EXPECT_NE(cache.Get(ten, source), nullptr);
        EXPECT_NE(cache.Get(five, source), nullptr);
        // It would need 144 bytes, and the first two fill the 500 exactly.
        EXPECT_EQ(cache.Get(six, source), nullptr);  // no room left
        EXPECT_EQ(cache.madeThisFrame(), 2);
        EXPECT_EQ(cache.bytes(), 10u * 10u * 4u + 5u * 5u * 4u);
        // Once the big one is dropped, the next fits.
        cache.EndFrame();
        // The 10 x 10 copy is no longer asked for and ages out. The 6 x 6 one is asked for each
        // frame, so it is made once there is room, leaving 100 + 144 = 244 bytes.
        for (std::uint64_t i = 0; i <= ScaledCopyCache::kKeepFrames; ++i) {
            cache.Get(five, source);
            cache.Get(six, source);
            cache.EndFrame();
        }
        EXPECT_EQ(cache.copyCount(), 2u);
        EXPECT_EQ(cache.bytes(), 5u * 5u * 4u + 6u * 6u * 4u);
    }
}

TEST_F(ScaledCopyCacheTest, MakesNoMoreThanItsShareInOneFrame) {
    {
        // A frame's share: one 10 x 10 copy and a bit; the first of a frame is made whatever
        // its size.
        ScaledCopyCache cache(renderer, 1 << 20, 10 * 10 * 4 + 16);
        const ScaledCopyCache::Key keys[] = {{1, 1, 0, 0, 4, 4, 10, 10},
                                             {1, 1, 0, 0, 4, 4, 10, 11},
                                             {1, 1, 0, 0, 4, 4, 10, 12},
                                             {1, 1, 0, 0, 4, 4, 30, 30}};
        // Asks for every key in the same order and ends the frame, noting which got a copy.
        const auto frame = [&] {
            std::vector<bool> got;
            for (const auto& key : keys) got.push_back(cache.Get(key, source) != nullptr);
            cache.EndFrame();
            return got;
        };
        EXPECT_EQ(frame(), (std::vector<bool>{false, false, false, false}));  // first sights
        // The first copy takes 400 of the 416, so the 440 of the next no longer fit.
        EXPECT_EQ(frame(), (std::vector<bool>{true, false, false, false}));
        // The first copy is already there and costs nothing now. The second is the first one made
        // in this frame, so its 440 bytes are allowed though they exceed the share.
        EXPECT_EQ(frame(), (std::vector<bool>{true, true, false, false}));
        EXPECT_EQ(frame(), (std::vector<bool>{true, true, true, false}));
        EXPECT_EQ(frame(), (std::vector<bool>{true, true, true, true}));  // alone, though large
    }
}

}  // namespace
}  // namespace qw
