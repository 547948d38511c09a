#pragma once
// 16-bit PCM mono WAV encoding, with an optional sampler loop ("smpl" chunk) for music.
#include <cstdint>
#include <optional>
#include <vector>

#include "tools/soundgen/dsp.hpp"

namespace qw::soundgen {

// A forward loop over the frames first..last, both included.
struct LoopRange {
    std::uint32_t first = 0;
    std::uint32_t last = 0;
};

// Samples are clamped to [-1, 1] and rounded to 16 bits.
std::vector<std::uint8_t> EncodeWav(const Buffer& samples, int rate, std::optional<LoopRange> loop);

}  // namespace qw::soundgen
