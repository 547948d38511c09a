/*
 * Does the arithmetic on the art's colours and looks up names in a fixed palette. Darker, Lighter
 * and Mix blend the sRGB-encoded values directly; Lightness first decodes them to linear light
 * through Lin. Nothing is clamped, so amounts outside 0..1 can give channels outside 0..1.
 */
#include "tools/bookgen/art/color.hpp"

#include <array>
#include <cmath>

namespace bookgen {
namespace {

// The sRGB decoding curve: a straight line near black, a power curve above it.
double Lin(double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

const std::array<NamedColor, 24> kPalette = {{
    {"red", Color::Rgb(206, 52, 46)},     {"dark red", Color::Rgb(122, 24, 34)},
    {"orange", Color::Rgb(236, 132, 40)}, {"yellow", Color::Rgb(246, 206, 62)},
    {"cream", Color::Rgb(246, 234, 204)}, {"lime", Color::Rgb(146, 204, 74)},
    {"green", Color::Rgb(48, 134, 72)},   {"dark green", Color::Rgb(26, 78, 52)},
    {"teal", Color::Rgb(38, 150, 152)},   {"sky blue", Color::Rgb(112, 184, 234)},
    {"blue", Color::Rgb(44, 92, 192)},    {"navy", Color::Rgb(30, 40, 96)},
    {"purple", Color::Rgb(118, 60, 152)}, {"lilac", Color::Rgb(190, 160, 222)},
    {"pink", Color::Rgb(238, 134, 170)},  {"brown", Color::Rgb(122, 74, 40)},
    {"tan", Color::Rgb(204, 164, 112)},   {"grey", Color::Rgb(142, 142, 148)},
    {"charcoal", Color::Rgb(48, 48, 54)}, {"white", Color::Rgb(244, 244, 240)},
    {"gold", Color::Rgb(218, 172, 52)},   {"silver", Color::Rgb(192, 196, 204)},
    {"black", Color::Rgb(28, 28, 32)},    {"mint", Color::Rgb(160, 224, 196)},
}};

}  // namespace

// Scales the channels and keeps the alpha: 0.25 leaves 0.75 of each.
Color Color::Darker(double amount) const {
    return {r * (1 - amount), g * (1 - amount), b * (1 - amount), a};
}

Color Color::Lighter(double amount) const {
    return {r + (1 - r) * amount, g + (1 - g) * amount, b + (1 - b) * amount, a};
}

Color Color::Mix(const Color& other, double t) const {
    return {r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t,
            a + (other.a - a) * t};
}

double Color::Lightness() const {
    const double y = 0.2126 * Lin(r) + 0.7152 * Lin(g) + 0.0722 * Lin(b);
    // The cube root serves all but very dark colours, where the line takes over. White has y = 1
    // and gives 116 - 16 = 100; black gives 116 * 16 / 116 - 16 = 0.
    const double f = y > 216.0 / 24389.0 ? std::cbrt(y) : (24389.0 / 27.0 * y + 16) / 116.0;
    return 116.0 * f - 16.0;
}

// Matches the exact spelling. The pointer leads into the static palette, so callers must not free
// it.
const NamedColor* FindNamedColor(std::string_view name) {
    for (const auto& c : kPalette)
        if (c.name == name) return &c;
    return nullptr;
}

}  // namespace bookgen
