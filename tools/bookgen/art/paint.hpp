#pragma once
// Drawing helpers shared by the backdrops, the object library and the comics: paths, the
// house style fill (soft vertical shading and a dark ink outline), shadows, gradients, text.
#include <cairo.h>

#include <string_view>

#include "tools/bookgen/art/color.hpp"

namespace bookgen::paint {

constexpr double kOutline = 2.2;  // ink width at scale 1

void SetColor(cairo_t* cr, const Color& c);

// Paths (added to the current path).
void RoundRect(cairo_t* cr, double x, double y, double w, double h, double r);
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void Circle(cairo_t* cr, double cx, double cy, double r);
void Polygon(cairo_t* cr, const double* xy, int points);

// The ink colour of an outline around base.
Color Ink(const Color& base);

// Fills the current path with base, lighter at the top of the path and darker at the
// bottom, then strokes it with base's ink; outline 0 leaves the stroke out. Consumes the path.
void Shaded(cairo_t* cr, const Color& base, double outline = kOutline);
// Same with a flat fill.
void Flat(cairo_t* cr, const Color& fill, double outline = kOutline);
// Fills without outline and without consuming nothing else than the path.
void Fill(cairo_t* cr, const Color& fill);
void Stroke(cairo_t* cr, const Color& c, double width);
void Line(cairo_t* cr, double x0, double y0, double x1, double y1, const Color& c, double width);

// A white sheen over the rectangle, strongest at its top-left. It lightens only what is
// already painted there and leaves the rest as it was: drawn into a group of its own (as
// every object of the library is), it stays on the drawing and never shows as a light
// square around it.
void Sheen(cairo_t* cr, double x, double y, double w, double h, double alpha = 0.35);
// A white shine along the current path (a stroke, a line, a filled shape), with the same
// rule as Sheen: it lightens only what is already painted under it.
void ShineStroke(cairo_t* cr, double alpha, double width);
void ShineLine(cairo_t* cr, double x0, double y0, double x1, double y1, double alpha, double width);
void ShineFill(cairo_t* cr, double alpha);
// A soft dark ellipse (a contact shadow on the floor or a table).
void SoftShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha);
// A soft round glow of c (lamps, windows at night).
void Glow(cairo_t* cr, double cx, double cy, double radius, const Color& c, double alpha);
void VGradient(cairo_t* cr, double x, double y, double w, double h, const Color& top,
               const Color& bottom);

enum class Align { Left, Centre, Right };
// One line of text with its baseline at y; returns the advance width.
double Text(cairo_t* cr, std::string_view text, double x, double y, double size, const Color& c,
            Align align = Align::Centre);
double TextWidth(cairo_t* cr, std::string_view text, double size);

}  // namespace bookgen::paint
