#pragma once
// Seedable pseudo-random numbers for game logic (a small PCG generator: same seed, same run).
#include <cstdint>

namespace qw {

class Random {
  public:
    explicit Random(std::uint64_t seed = 0x9e3779b97f4a7c15ull) { Seed(seed); }
    void Seed(std::uint64_t seed);
    std::uint32_t Next();
    // A whole number in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // A float in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);

  private:
    std::uint64_t state_ = 0;
    std::uint64_t inc_ = 0;
};

}  // namespace qw
