#pragma once
// How different two colours look: CIE Lab distance, for normal vision and for the three
// kinds of dichromacy (simulated with Machado, Oliveira and Fernandes' matrices).
#include <array>
#include <cstdint>

namespace bookgen {

enum class Vision { Normal, Protan, Deutan, Tritan };
constexpr std::array<Vision, 4> kVisions = {Vision::Normal, Vision::Protan, Vision::Deutan,
                                            Vision::Tritan};

struct Lab {
    double l = 0, a = 0, b = 0;
};

// 8-bit sRGB as seen with the given vision.
Lab SeenAs(Vision v, std::uint8_t r, std::uint8_t g, std::uint8_t b);
double DeltaE(const Lab& x, const Lab& y);

}  // namespace bookgen
