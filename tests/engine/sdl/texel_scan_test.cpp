/*
 * Checks two helpers that work over RGBA pixels in blocks: a scan that tells whether pixels are
 * all opaque and all alike, and a copy that exchanges red and blue. The pixel counts are chosen to
 * cross block borders and to leave a partial block at the end.
 */
#include "engine/sdl/texel_scan.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace qw {
namespace {

TEST(TexelScan, TellsOpaqueAndOneColourWhereverTheOddPixelIs) {
    struct Case {
        const char* name;
        std::size_t pixels;
        std::size_t odd;  // the one pixel changed; past the end: none
        int channel;      // 3: its alpha lowered, else that colour channel
        bool opaque, uniform;
    };
    // 600 pixels span more than two of the scan's blocks.
    const Case cases[] = {
        {"one colour", 600, 600, 0, true, true},
        {"another red at the start", 600, 0, 0, true, false},
        {"another blue in the last block", 600, 599, 2, true, false},
        {"translucent in the middle", 600, 300, 3, false, false},
        {"translucent just past a block", 600, 256, 3, false, false},
        {"a single pixel", 1, 1, 0, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::uint8_t> rgba(c.pixels * 4);
        for (std::size_t i = 0; i < c.pixels; ++i) {
            rgba[i * 4] = 200, rgba[i * 4 + 1] = 100, rgba[i * 4 + 2] = 50, rgba[i * 4 + 3] = 255;
        }
        // Lowering one channel by a single step is the smallest change there is, and the scan must
        // still notice it.
        if (c.odd < c.pixels) rgba[c.odd * 4 + static_cast<std::size_t>(c.channel)] -= 1;
        const TexelScan scan = ScanTexels(rgba.data(), c.pixels);
        EXPECT_EQ(scan.opaque, c.opaque);
        EXPECT_EQ(scan.uniform, c.uniform);
        // The scan also hands back the first pixel. It differs only when pixel 0 is the odd one,
        // whose red drops from 200 to 199.
        EXPECT_EQ(scan.first[0], c.odd == 0 ? 199 : 200);
        EXPECT_EQ(scan.first[3], 255);
    }
}

TEST(TexelScan, SwappingRedAndBlueKeepsGreenAndAlphaAndEveryPixel) {
    constexpr std::size_t kPixels = 300;  // more than one block, not a whole number of them
    std::vector<std::uint8_t> rgba(kPixels * 4), out(kPixels * 4);
    // Neighbouring bytes differ by 7 (modulo 256), so the four channels of a pixel always differ
    // and a wrong exchange cannot go unnoticed.
    for (std::size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<std::uint8_t>(i * 7 + 1);
    CopySwappingRedBlue(rgba.data(), kPixels, out.data());
    for (std::size_t p = 0; p < kPixels; ++p) {
        ASSERT_EQ(out[p * 4], rgba[p * 4 + 2]) << p;
        ASSERT_EQ(out[p * 4 + 1], rgba[p * 4 + 1]) << p;
        ASSERT_EQ(out[p * 4 + 2], rgba[p * 4]) << p;
        ASSERT_EQ(out[p * 4 + 3], rgba[p * 4 + 3]) << p;
    }
}

}  // namespace
}  // namespace qw
