#pragma once
// Decoding a PNG or JPEG file into RGBA pixels (implemented on SDL_image in engine/sdl/).
#include <memory>
#include <string>

#include "engine/render/texture.hpp"

namespace qw {

// The picture in file as an RGBA texture named after the file; nullptr with *error set
// (the decoder's reason) when it cannot be read. Any thread may call it.
std::shared_ptr<Texture> DecodeImageFile(const std::string& file, std::string* error);

}  // namespace qw
