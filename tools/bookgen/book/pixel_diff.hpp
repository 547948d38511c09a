#pragma once
// Where two pictures differ and how visibly: the generator measures every change with it
// and checks each finished pair of pictures against its hotspots.
#include <cairo.h>

#include <array>
#include <string>
#include <vector>

#include "tools/bookgen/book/geometry.hpp"

namespace bookgen {

// A pixel counts as clearly changed when its colours are this far apart (CIE76).
constexpr double kClearDelta = 15.0;

struct DiffMeasure {
    Box changed;                   // every differing pixel lies inside; empty when none
    std::array<int, 4> visible{};  // clearly changed pixels, per Vision (see vision.hpp)

    int LeastVisible() const;  // the smallest of the four counts
};

// Compares two images of the same size inside region (clipped to the images).
DiffMeasure MeasureDiff(cairo_surface_t* a, cairo_surface_t* b, const Box& region);

struct Hotspot {
    int cx = 0, cy = 0;  // centre in picture pixels
};

struct PictureRules {
    int hotspotSize = 150;
    int minVisible = 300;  // clearly changed pixels a hotspot needs, for every vision
};

// Every problem of the pair: pixels that differ outside all hotspots, hotspots that go
// past the picture or overlap, hotspots whose change is missing or too faint.
std::vector<std::string> CheckPictures(cairo_surface_t* a, cairo_surface_t* b,
                                       const std::vector<Hotspot>& hotspots,
                                       const PictureRules& rules);

}  // namespace bookgen
