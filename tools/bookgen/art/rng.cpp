/*
 * Produces repeatable 64-bit numbers by stepping a counter and scrambling it with SplitMix, using
 * fixed-width unsigned arithmetic that wraps the same way everywhere. Int and Real each reduce one
 * Next value to their range, so changing how many draws are made shifts the numbers that follow.
 */
#include "tools/bookgen/art/rng.hpp"

namespace bookgen {
namespace {

std::uint64_t SplitMix(std::uint64_t x) {
    x += 0x9e3779b97f4a7c15ull;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}

}  // namespace

std::uint64_t Rng::Next() {
    state_ += 0x9e3779b97f4a7c15ull;
    return SplitMix(state_);
}

int Rng::Int(int lo, int hi) {
    // Returns without drawing, so a range of one value does not advance the sequence.
    if (hi <= lo) return lo;
    // Widened to 64 bits because hi - lo can overflow an int. For Int(3, 7) the span is 5, and the
    // remainder 0 to 4 gives 3 to 7.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo + 1);
    return lo + static_cast<int>(Next() % span);
}

double Rng::Real(double lo, double hi) {
    // Keeps the top 53 bits, as many as a double holds exactly, and divides by 2^53, so unit stays
    // below 1.
    const double unit = static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0);
    return lo + (hi - lo) * unit;
}

Rng Rng::Fork(std::uint64_t salt) const {
    return Rng(MixSeed(state_, salt));
}

std::uint64_t MixSeed(std::uint64_t a, std::uint64_t b) {
    // Hashing b alone first makes the order of the arguments matter.
    return SplitMix(a ^ SplitMix(b + 0x632be59bd9b4e019ull));
}

}  // namespace bookgen
