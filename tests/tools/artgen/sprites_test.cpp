// The sprites as the game receives them: the PNG files the build rasterized.
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/support/temp_folder.hpp"
#include "tests/tools/artgen/art_fixture.hpp"

namespace qw::artgen::test {
namespace {

std::string GeneratedPng(const SpriteEntry& e) {
    return GeneratedDir() + "/" + e.name + ".png";
}

std::uint32_t BigEndian32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) << 24 | static_cast<std::uint32_t>(b[at + 1]) << 16 |
           static_cast<std::uint32_t>(b[at + 2]) << 8 | static_cast<std::uint32_t>(b[at + 3]);
}

TEST(Sprites, EachIsAnRgbaPngOfItsManifestSizeAndNotBlank) {
    for (const SpriteEntry& e : LoadManifest()) {
        std::vector<std::uint8_t> png = ReadBytes(GeneratedPng(e));
        ASSERT_GE(png.size(), 33u) << GeneratedPng(e) << " was not generated";
        // The header chunk: width, height, bit depth 8, colour type.
        EXPECT_EQ(BigEndian32(png, 16), static_cast<std::uint32_t>(e.width)) << e.name;
        EXPECT_EQ(BigEndian32(png, 20), static_cast<std::uint32_t>(e.height)) << e.name;
        EXPECT_EQ(png[24], 8) << e.name;
        // Colour type 6 (RGBA), or 2 (RGB) for a sprite without any transparency.
        EXPECT_TRUE(png[25] == 6 || png[25] == 2) << e.name << " has colour type " << int{png[25]};

        Pixels pixels(GeneratedPng(e));
        ASSERT_TRUE(pixels.ok()) << e.name << " does not load";
        EXPECT_EQ(pixels.width(), e.width) << e.name;
        EXPECT_EQ(pixels.height(), e.height) << e.name;
        bool drawn = false;
        for (int y = 0; y < pixels.height() && !drawn; ++y) {
            for (int x = 0; x < pixels.width() && !drawn; ++x) drawn = pixels.Alpha(x, y) > 0;
        }
        EXPECT_TRUE(drawn) << e.name << " is empty";
    }
}

TEST(Sprites, RasterizingTheSourcesAgainGivesTheSameBytes) {
    const qw::test::TempFolder scratch;
    for (const SpriteEntry& e : LoadManifest()) {
        const std::string again = scratch.File(e.name + ".png");
        const std::string command = std::string("'") + QW_RSVG_CONVERT +
                                    "' --format=png '--output=" + again + "' '" + SourceDir() +
                                    "/" + e.name + ".svg'";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        EXPECT_TRUE(ReadBytes(again) == ReadBytes(GeneratedPng(e)))
            << e.name << " came out different the second time";
    }
}

// Tiling puts the last column next to the first and the last row over the first: across those
// joins the picture must change no more than it does between neighbours inside the tile.
TEST(Sprites, BackgroundTilesSeamlesslyAndIsOpaque) {
    Pixels tile(GeneratedDir() + "/bg_wood.png");
    ASSERT_TRUE(tile.ok());
    const int w = tile.width(), h = tile.height();
    double insideX = 0.0, insideY = 0.0, acrossX = 0.0, acrossY = 0.0;
    int opaque = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (tile.Alpha(x, y) == 255) ++opaque;
            if (x + 1 < w) insideX += Difference(tile.Shown(x, y), tile.Shown(x + 1, y));
            if (y + 1 < h) insideY += Difference(tile.Shown(x, y), tile.Shown(x, y + 1));
        }
        acrossX += Difference(tile.Shown(w - 1, y), tile.Shown(0, y));
    }
    for (int x = 0; x < w; ++x) acrossY += Difference(tile.Shown(x, h - 1), tile.Shown(x, 0));
    EXPECT_EQ(opaque, w * h);
    EXPECT_LE(acrossX / h, 1.5 * insideX / ((w - 1.0) * h) + 1.0);
    EXPECT_LE(acrossY / w, 1.5 * insideY / ((h - 1.0) * w) + 1.0);
}

}  // namespace
}  // namespace qw::artgen::test
