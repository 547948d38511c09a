#pragma once
// People of the comics, drawn as vectors: the detective and the others of a case.
#include <cairo.h>

#include <string_view>

namespace bookgen {

// Draws the figure named `who` ("detective", "client", "inspector", "suspect", "porter",
// "curator", "sailor") standing with its feet at (x, footY), `height` pixels tall, facing
// right unless `faceLeft`. False for an unknown name (nothing drawn).
bool DrawFigure(cairo_t* cr, std::string_view who, double x, double footY, double height,
                bool faceLeft);

bool IsFigure(std::string_view who);

}  // namespace bookgen
