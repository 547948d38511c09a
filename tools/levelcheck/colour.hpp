#pragma once
// Colour science for comparing pictures as people see them: sRGB to CIELAB (D65), the
// CIE76 colour difference, and simulated colour-vision deficiencies.
#include <array>
#include <cstdint>
#include <vector>

#include "tools/levelcheck/image.hpp"

namespace qw::levelcheck {

// How a player sees colour: normal vision or one of the three dichromacies
// (missing long-, medium- or short-wavelength cones).
enum class Vision { Normal, Protan, Deutan, Tritan };
inline constexpr std::array<Vision, 3> kColourBlindVisions = {Vision::Protan, Vision::Deutan,
                                                              Vision::Tritan};
const char* VisionName(Vision vision);

struct Lab {
    float L = 0, a = 0, b = 0;
};

struct LinearRgb {
    float r = 0, g = 0, b = 0;
};

struct LabImage {
    int width = 0;
    int height = 0;
    std::vector<Lab> pixels;
};

float SrgbToLinear(std::uint8_t value);
std::uint8_t LinearToSrgb(float value);
LinearRgb ToLinear(Rgb colour);
Rgb ToSrgb(LinearRgb colour);

// The colour as a dichromat of the given kind sees it (Machado, Oliveira and Fernandes 2009,
// severity 1), applied to linear RGB and clamped to the displayable range.
LinearRgb Simulate(LinearRgb colour, Vision vision);

Lab ToLab(LinearRgb colour);
Lab ToLab(Rgb colour, Vision vision = Vision::Normal);
LabImage ToLab(const Image& image, Vision vision);

// CIE76 difference: the Euclidean distance in CIELAB; about 2.3 is a just-noticeable difference.
float DeltaE(Lab x, Lab y);

}  // namespace qw::levelcheck
