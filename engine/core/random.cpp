/*
 * Next advances a 64-bit state and scrambles the old value into 32 bits; both Range overloads draw
 * from it, so each call moves the shared sequence on.
 */
#include "engine/core/random.hpp"

namespace qw {

void Random::Seed(std::uint64_t seed) {
    state_ = 0;
    // The increment must be odd for the generator to reach its full period.
    inc_ = (seed << 1u) | 1u;
    Next();
    state_ += seed;
    Next();
}

std::uint32_t Random::Next() {
    const std::uint64_t old = state_;
    state_ = old * 6364136223846793005ull + inc_;
    const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rot = static_cast<std::uint32_t>(old >> 59u);
    // Masking keeps the left shift below 32 when rot is 0.
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const auto span =
        static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Rejection sampling keeps every value equally likely.
    const std::uint64_t limit = (0x100000000ull / span) * span;
    // With span 6 the limit is 4294967292, so the top four values are drawn again.
    std::uint64_t r;
    do {
        r = Next();
    } while (r >= limit);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(r % span));
}

float Random::Range(float minInclusive, float maxInclusive) {
    const float unit = static_cast<float>(Next() >> 8) / static_cast<float>(1u << 24);
    return minInclusive + (maxInclusive - minInclusive) * unit;
}

}  // namespace qw
