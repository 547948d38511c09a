#pragma once
// What the renderer learns from a texture's pixels when it uploads them: whether every pixel is
// opaque (copied without blending) and whether all are one colour (drawn as a filled
// rectangle), and the red-blue swap of an upload into a frame whose pixels are B, G, R, A.
#include <cstddef>
#include <cstdint>

namespace qw {

struct TexelScan {
    bool opaque = true;                    // every alpha is 255
    bool uniform = true;                   // every pixel equals the first
    std::uint8_t first[4] = {0, 0, 0, 0};  // the first pixel, R, G, B, A
};

// Scans pixelCount pixels of RGBA bytes (none: opaque and uniform, first all zero).
TexelScan ScanTexels(const std::uint8_t* rgba, std::size_t pixelCount);

// Copies pixelCount RGBA pixels into out as B, G, R, A bytes (out may be rgba).
void CopySwappingRedBlue(const std::uint8_t* rgba, std::size_t pixelCount, std::uint8_t* out);

}  // namespace qw
