#pragma once
// Writes RGBA pixels as a PNG file (implemented on SDL_image in engine/sdl/).
#include <string>

#include "engine/render/texture.hpp"

namespace qw {

// False, with an error line naming the file, when the image is empty or the file cannot be
// written.
bool WritePng(const Texture& image, const std::string& file);

}  // namespace qw
