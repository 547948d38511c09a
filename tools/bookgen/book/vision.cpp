/*
 * Converts sRGB colours to CIE Lab, optionally through a simulation of colour blindness, and
 * measures how far apart two results are. SeenAs linearises the channels by table, applies the
 * matrix of the vision, goes on to XYZ and then to Lab. DeltaE is the plain distance between two
 * such values, which should both come from the same vision.
 */
#include "tools/bookgen/book/vision.hpp"

#include <algorithm>
#include <cmath>

namespace bookgen {
namespace {

// Built once on first use, thread-safe as a local static, which spares a pow for each channel of
// each pixel.
const std::array<double, 256>& LinearTable() {
    static const std::array<double, 256> table = [] {
        std::array<double, 256> t{};
        for (int i = 0; i < 256; ++i) {
            const double c = i / 255.0;
            t[static_cast<std::size_t>(i)] =
                c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        }
        return t;
    }();
    return table;
}

using Matrix = std::array<double, 9>;

// Row-major, for linear light. Each row sums to 1 within rounding, so greys look the same to every
// vision.
const Matrix& MatrixFor(Vision v) {
    static const Matrix identity = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    static const Matrix protan = {0.152286, 1.052583,  -0.204868, 0.114503, 0.786281,
                                  0.099216, -0.003882, -0.048116, 1.051998};
    static const Matrix deutan = {0.367322, 0.860646,  -0.227968, 0.280085, 0.672501,
                                  0.047413, -0.011820, 0.042940,  0.968881};
    static const Matrix tritan = {1.255528, -0.076749, -0.178779, -0.078411, 0.930809,
                                  0.147602, 0.004733,  0.691367,  0.303900};
    switch (v) {
        case Vision::Protan:
            return protan;
        case Vision::Deutan:
            return deutan;
        case Vision::Tritan:
            return tritan;
        case Vision::Normal:
            break;
    }
    return identity;
}

// The cube root is replaced by a line near black; both give 6/29 at the threshold, so there is no
// jump.
double F(double t) {
    return t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16) / 116.0;
}

}  // namespace

Lab SeenAs(Vision v, std::uint8_t r8, std::uint8_t g8, std::uint8_t b8) {
    const auto& lin = LinearTable();
    const double r = lin[r8], g = lin[g8], b = lin[b8];
    const Matrix& m = MatrixFor(v);
    // The matrices can leave the range: full green under protan gives a red of 1.052583, which is
    // cut to 1.
    const double rs = std::clamp(m[0] * r + m[1] * g + m[2] * b, 0.0, 1.0);
    const double gs = std::clamp(m[3] * r + m[4] * g + m[5] * b, 0.0, 1.0);
    const double bs = std::clamp(m[6] * r + m[7] * g + m[8] * b, 0.0, 1.0);
    // Dividing by the white point brings white to about 1, 1, 1, hence l near 100 and a and b near
    // 0.
    const double x = (0.4124 * rs + 0.3576 * gs + 0.1805 * bs) / 0.95047;
    const double y = 0.2126 * rs + 0.7152 * gs + 0.0722 * bs;
    const double z = (0.0193 * rs + 0.1192 * gs + 0.9505 * bs) / 1.08883;
    const double fx = F(x), fy = F(y), fz = F(z);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

double DeltaE(const Lab& p, const Lab& q) {
    const double dl = p.l - q.l, da = p.a - q.a, db = p.b - q.b;
    return std::sqrt(dl * dl + da * da + db * db);
}

}  // namespace bookgen
