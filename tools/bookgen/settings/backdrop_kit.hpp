#pragma once
// Pieces the backdrops are built from: skies, windows, walls, floors, weather and light.
#include <cairo.h>

#include <cstdint>

#include "tools/bookgen/art/color.hpp"
#include "tools/bookgen/book/geometry.hpp"
#include "tools/bookgen/settings/setting.hpp"

namespace bookgen::backdrop {

// A sky filling the box, with clouds, or a moon and stars at night; in the rain a low grey
// sky without sun, moon or stars, and rain falling across the box.
void Sky(cairo_t* cr, const Box& box, const Atmosphere& atmosphere, std::uint64_t seed);
// A row of distant roofs along the bottom of the box, lit windows after dusk.
void Rooftops(cairo_t* cr, const Box& box, TimeOfDay time, std::uint64_t seed);
// A window with a view: frame, panes, sill.
void Window(cairo_t* cr, const Box& box, const Color& frame, const Atmosphere& atmosphere,
            std::uint64_t seed);
// Curtains hanging from a rod across the top of the box, drawn back to the sides.
void Curtains(cairo_t* cr, const Box& box, const Color& fabric);
// Striped wallpaper with a small motif.
void Wallpaper(cairo_t* cr, const Box& box, const Color& base, std::uint64_t seed);
// Plain plaster with soft light from the top.
void Plaster(cairo_t* cr, const Box& box, const Color& base);
// Brick courses.
void Bricks(cairo_t* cr, const Box& box, const Color& base, std::uint64_t seed);
// Wooden floor boards seen from slightly above, nearer boards wider.
void Planks(cairo_t* cr, const Box& box, const Color& wood, std::uint64_t seed);
// A wooden moulding strip (picture rail, skirting, shelf edge).
void Moulding(cairo_t* cr, const Box& box, const Color& wood);
// Darkened corners.
void Vignette(cairo_t* cr, double strength);
// Slanted rain streaks over the whole picture, or over the box.
void Rain(cairo_t* cr, std::uint64_t seed, int drops, double alpha);
void Rain(cairo_t* cr, const Box& box, std::uint64_t seed, int drops, double alpha);
// A translucent beam of light from the top edge.
void LightBeam(cairo_t* cr, double x0, double x1, double x2, double x3, double alpha);

}  // namespace bookgen::backdrop
