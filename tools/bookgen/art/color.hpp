#pragma once
// Colours of the book's art: linear mixing helpers, CIE lightness, and the named palette
// that recolour differences pick from (a name for the description, a value for drawing).
#include <string>
#include <string_view>

namespace bookgen {

struct Color {
    double r = 0, g = 0, b = 0, a = 1;  // 0..1, sRGB encoded

    static Color Rgb(int r8, int g8, int b8, double alpha = 1.0) {
        return {r8 / 255.0, g8 / 255.0, b8 / 255.0, alpha};
    }
    Color WithAlpha(double alpha) const { return {r, g, b, alpha}; }
    // Towards black (amount 0..1) and towards white.
    Color Darker(double amount) const;
    Color Lighter(double amount) const;
    // Straight mix: t = 0 gives this colour, t = 1 gives other.
    Color Mix(const Color& other, double t) const;
    // CIE L* (0 black .. 100 white).
    double Lightness() const;
};

// A colour of the recolour palette.
struct NamedColor {
    std::string_view name;  // English, used in difference descriptions ("red", "navy")
    Color color;
};

// The palette; an unknown name is reported by returning nullptr.
const NamedColor* FindNamedColor(std::string_view name);

}  // namespace bookgen
