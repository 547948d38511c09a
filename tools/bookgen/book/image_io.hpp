#pragma once
// Writing pictures: PNG for sprites, JPEG for comic frames. Both create the folder and
// write through a temporary file, so a file either is complete or is not there.
#include <cairo.h>

#include <string>

namespace bookgen {

bool WritePng(cairo_surface_t* image, const std::string& path);
bool WriteJpeg(cairo_surface_t* image, const std::string& path, int quality);
// Writes text unless the file already holds exactly that text; false on failure.
bool WriteTextIfChanged(const std::string& path, const std::string& text);
std::string ReadText(const std::string& path);  // empty when missing

}  // namespace bookgen
