#pragma once
// Writes RGBA pixels as a PNG file.
#include <string>

#include "engine/render/texture.hpp"

namespace qw {

// False, with an error line naming the file, when the image is empty or the file cannot be
// written.
bool WritePng(const Texture& image, const std::string& file);

}  // namespace qw
