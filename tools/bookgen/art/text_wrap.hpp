#pragma once
// Breaking a caption into lines that fit a width.
#include <cairo.h>

#include <string>
#include <string_view>
#include <vector>

namespace bookgen {

std::vector<std::string> WrapText(cairo_t* cr, std::string_view text, double size, double maxWidth);

}  // namespace bookgen
