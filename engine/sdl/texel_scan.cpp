#include "engine/sdl/texel_scan.hpp"

#include <algorithm>
#include <cstring>

namespace qw {

TexelScan ScanTexels(const std::uint8_t* rgba, std::size_t pixelCount) {
    TexelScan scan;
    if (pixelCount == 0) return scan;
    std::copy(rgba, rgba + 4, scan.first);
    std::uint32_t first = 0;
    std::memcpy(&first, rgba, 4);
    // The alpha byte's place in a pixel read as one 32-bit word, whatever the byte order.
    std::uint32_t alphaMask = 0;
    const std::uint8_t alphaBytes[4] = {0, 0, 0, 0xff};
    std::memcpy(&alphaMask, alphaBytes, 4);
    // Blocks without an early exit, so the compiler can vectorise the inner loop.
    constexpr std::size_t kBlock = 256;
    std::uint32_t block[kBlock];
    for (std::size_t at = 0; at < pixelCount && (scan.opaque || scan.uniform); at += kBlock) {
        const std::size_t n = std::min(kBlock, pixelCount - at);
        std::memcpy(block, rgba + at * 4, n * 4);
        std::uint32_t alphas = alphaMask, differs = 0;
        for (std::size_t i = 0; i < n; ++i) {
            alphas &= block[i];
            differs |= block[i] ^ first;
        }
        if ((alphas & alphaMask) != alphaMask) scan.opaque = false;
        if (differs != 0) scan.uniform = false;
    }
    return scan;
}

void CopySwappingRedBlue(const std::uint8_t* rgba, std::size_t pixelCount, std::uint8_t* out) {
    // Whole words a block at a time: red and blue trade places, green and alpha stay. The
    // masks are written as bytes, so this holds in either byte order.
    std::uint32_t keep = 0, low = 0, high = 0;
    const std::uint8_t keepBytes[4] = {0, 0xff, 0, 0xff}, lowBytes[4] = {0xff, 0, 0, 0},
                       highBytes[4] = {0, 0, 0xff, 0};
    std::memcpy(&keep, keepBytes, 4);
    std::memcpy(&low, lowBytes, 4);
    std::memcpy(&high, highBytes, 4);
    const bool littleEndian = low == 0xffu;
    constexpr std::size_t kBlock = 256;
    std::uint32_t block[kBlock];
    for (std::size_t at = 0; at < pixelCount; at += kBlock) {
        const std::size_t n = std::min(kBlock, pixelCount - at);
        std::memcpy(block, rgba + at * 4, n * 4);
        if (littleEndian) {
            for (std::size_t i = 0; i < n; ++i)
                block[i] = (block[i] & keep) | ((block[i] & low) << 16) | ((block[i] & high) >> 16);
        } else {
            for (std::size_t i = 0; i < n; ++i)
                block[i] = (block[i] & keep) | ((block[i] & low) >> 16) | ((block[i] & high) << 16);
        }
        std::memcpy(out + at * 4, block, n * 4);
    }
}

}  // namespace qw
