#pragma once
// The generator's own random numbers: the same seed gives the same sequence on every
// compiler and library, which std's distributions do not promise.
#include <cstdint>
#include <vector>

namespace bookgen {

class Rng {
  public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next();
    // Whole number in [lo, hi] (lo when hi < lo).
    int Int(int lo, int hi);
    // Real number in [lo, hi).
    double Real(double lo, double hi);
    bool Chance(double p) { return Real(0, 1) < p; }
    // A fresh generator whose sequence depends on this one's seed and a salt, not on how
    // many numbers were drawn before.
    Rng Fork(std::uint64_t salt) const;

    template <typename T>
    const T& Pick(const std::vector<T>& items) {
        return items[static_cast<std::size_t>(Int(0, static_cast<int>(items.size()) - 1))];
    }
    template <typename T>
    void Shuffle(std::vector<T>& items) {
        for (std::size_t i = items.size(); i > 1; --i) {
            const auto j = static_cast<std::size_t>(Int(0, static_cast<int>(i) - 1));
            std::swap(items[i - 1], items[j]);
        }
    }

  private:
    std::uint64_t state_;
};

// Mixes values into a 64-bit seed.
std::uint64_t MixSeed(std::uint64_t a, std::uint64_t b);

}  // namespace bookgen
