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
    // Byte by byte: the compiler turns this into shuffles of whole vectors.
    for (std::size_t i = 0; i < pixelCount * 4; i += 4) {
        const std::uint8_t r = rgba[i], b = rgba[i + 2];
        out[i] = b;
        out[i + 1] = rgba[i + 1];
        out[i + 2] = r;
        out[i + 3] = rgba[i + 3];
    }
}

}  // namespace qw
