/*
 * Turns sRGB colours into CIELAB so that two of them can be compared by distance. A colour goes
 * through ToLinear, then Simulate for the chosen vision, then the XYZ step and LabCurve in ToLab,
 * and DeltaE measures the gap between two results. The order matters because the vision matrices
 * and the XYZ weights both expect linear light, not sRGB bytes. The two lookup tables are
 * function-local statics, built on first use and only read afterwards.
 */
#include "tools/levelcheck/colour.hpp"

#include <algorithm>
#include <cmath>

namespace qw::levelcheck {
namespace {

using Matrix = std::array<std::array<float, 3>, 3>;

// Machado et al. 2009, severity 1.0, for linear RGB.
constexpr Matrix kProtan = {{{0.152286f, 1.052583f, -0.204868f},
                             {0.114503f, 0.786281f, 0.099216f},
                             {-0.003882f, -0.048116f, 1.051998f}}};
constexpr Matrix kDeutan = {{{0.367322f, 0.860646f, -0.227968f},
                             {0.280085f, 0.672501f, 0.047413f},
                             {-0.011820f, 0.042940f, 0.968881f}}};
constexpr Matrix kTritan = {{{1.255528f, -0.076749f, -0.178779f},
                             {-0.078411f, 0.930809f, 0.147602f},
                             {0.004733f, 0.691367f, 0.303900f}}};

// Indexed by the byte value, so the pow runs while the table is built and not again for each
// pixel. Byte 10 is 0.0392, still on the straight part; byte 11 is 0.0431, on the power curve.
const std::array<float, 256>& LinearTable() {
    static const std::array<float, 256> table = [] {
        std::array<float, 256> t{};
        for (int i = 0; i < 256; ++i) {
            const double c = i / 255.0;
            t[static_cast<std::size_t>(i)] =
                static_cast<float>(c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4));
        }
        return t;
    }();
    return table;
}

// Up to 216/24389 (about 0.0089) a straight line replaces the cube root, whose slope grows without
// bound near zero. At t = 0 it gives 16/116, which ToLab turns into L = 0.
float ExactLabCurve(double t) {
    constexpr double kEpsilon = 216.0 / 24389.0;
    constexpr double kKappa = 24389.0 / 27.0;
    return static_cast<float>(t > kEpsilon ? std::cbrt(t) : (kKappa * t + 16.0) / 116.0);
}

// The CIELAB curve, interpolated from a table over 0..1 (the range of sRGB colours); the
// error is far below a thousandth of a lightness unit.
float LabCurve(float t) {
    constexpr int kSteps = 8192;
    static const std::vector<float> table = [] {
        // The spare last entry serves t = 1, where i is 8192 and the interpolation still reads
        // table[8193].
        std::vector<float> v(kSteps + 2);
        for (int i = 0; i <= kSteps + 1; ++i)
            v[static_cast<std::size_t>(i)] = ExactLabCurve(static_cast<double>(i) / kSteps);
        return v;
    }();
    // The negated range test also sends NaN to the exact curve, so it is not cast to an index.
    // White can land a hair above 1 through float rounding and is handled here too.
    if (!(t >= 0.0f && t <= 1.0f)) return ExactLabCurve(t);
    const float pos = t * kSteps;
    const int i = static_cast<int>(pos);
    const float f = pos - static_cast<float>(i);
    const auto u = static_cast<std::size_t>(i);
    return table[u] + (table[u + 1] - table[u]) * f;
}

}  // namespace

const char* VisionName(Vision vision) {
    switch (vision) {
        case Vision::Normal:
            return "normal";
        case Vision::Protan:
            return "protan";
        case Vision::Deutan:
            return "deutan";
        case Vision::Tritan:
            return "tritan";
    }
    return "?";
}

float SrgbToLinear(std::uint8_t value) {
    return LinearTable()[value];
}

std::uint8_t LinearToSrgb(float value) {
    const double c = std::clamp(static_cast<double>(value), 0.0, 1.0);
    const double s = c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1.0 / 2.4) - 0.055;
    return static_cast<std::uint8_t>(std::lround(s * 255.0));
}

LinearRgb ToLinear(Rgb colour) {
    return {SrgbToLinear(colour.r), SrgbToLinear(colour.g), SrgbToLinear(colour.b)};
}

Rgb ToSrgb(LinearRgb colour) {
    return {LinearToSrgb(colour.r), LinearToSrgb(colour.g), LinearToSrgb(colour.b)};
}

// Each matrix row sums to about 1, so greys stay grey. Pure red under Protan gives about (0.152,
// 0.115, -0.004), and the clamp lifts the last channel to 0.
LinearRgb Simulate(LinearRgb c, Vision vision) {
    if (vision == Vision::Normal) return c;
    const Matrix& m = vision == Vision::Protan   ? kProtan
                      : vision == Vision::Deutan ? kDeutan
                                                 : kTritan;
    auto row = [&c](const std::array<float, 3>& r) {
        return std::clamp(r[0] * c.r + r[1] * c.g + r[2] * c.b, 0.0f, 1.0f);
    };
    return {row(m[0]), row(m[1]), row(m[2])};
}

Lab ToLab(LinearRgb c) {
    // sRGB primaries to XYZ, normalised by the D65 white point.
    const float x = (0.4124564f * c.r + 0.3575761f * c.g + 0.1804375f * c.b) / 0.95047f;
    // These weights already sum to 1, so y needs no white-point division.
    const float y = 0.2126729f * c.r + 0.7151522f * c.g + 0.0721750f * c.b;
    const float z = (0.0193339f * c.r + 0.1191920f * c.g + 0.9503041f * c.b) / 1.08883f;
    const float fx = LabCurve(x), fy = LabCurve(y), fz = LabCurve(z);
    return {116.0f * fy - 16.0f, 500.0f * (fx - fy), 200.0f * (fy - fz)};
}

Lab ToLab(Rgb colour, Vision vision) {
    return ToLab(Simulate(ToLinear(colour), vision));
}

LabImage ToLab(const Image& image, Vision vision) {
    LabImage out{image.width, image.height, {}};
    out.pixels.resize(image.pixels.size());
    for (std::size_t i = 0; i < image.pixels.size(); ++i)
        out.pixels[i] = ToLab(image.pixels[i], vision);
    return out;
}

float DeltaE(Lab x, Lab y) {
    const float dl = x.L - y.L, da = x.a - y.a, db = x.b - y.b;
    return std::sqrt(dl * dl + da * da + db * db);
}

}  // namespace qw::levelcheck
