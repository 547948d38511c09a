#pragma once
// Small shared pieces of the object library's drawings.
#include <cairo.h>

#include <cstdint>

#include "tools/bookgen/art/color.hpp"
#include "tools/bookgen/art/paint.hpp"

namespace bookgen::kit {

constexpr double kPi = 3.14159265358979323846;

inline const Color kBrass = Color::Rgb(214, 168, 60);
inline const Color kWood = Color::Rgb(120, 74, 42);
inline const Color kPaper = Color::Rgb(246, 236, 210);
inline const Color kLeaf = Color::Rgb(62, 146, 70);
inline const Color kGlass = Color::Rgb(196, 226, 240);
inline const Color kSkin = Color::Rgb(240, 196, 160);
inline const Color kInkDark = Color::Rgb(34, 24, 30);

// A stable small number from a drawing's detail value (0..n-1), different for each salt.
inline int Pick(std::uint32_t detail, std::uint32_t salt, int n) {
    std::uint32_t x = detail * 2654435761u + salt * 40503u + 0x9e37u;
    x ^= x >> 15;
    x *= 2246822519u;
    x ^= x >> 13;
    return static_cast<int>(x % static_cast<std::uint32_t>(n));
}

// A colour from a short fixed list of friendly book and flower colours.
Color Assorted(std::uint32_t detail, std::uint32_t salt);

// Clock face with hands at the given time, centred at (cx, cy).
void ClockFace(cairo_t* cr, double cx, double cy, double r, int hour, int minute);
// A five-petal flower.
void Flower(cairo_t* cr, double cx, double cy, double r, const Color& petals);
// A leaf pointing along angle (radians) from its stem at (x, y).
void Leaf(cairo_t* cr, double x, double y, double length, double width, double angle,
          const Color& c);
// A small lit flame with its glow.
void Flame(cairo_t* cr, double x, double y, double size);

}  // namespace bookgen::kit
