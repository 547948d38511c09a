#pragma once
// Decodes an image file (PNG or JPEG) into RGBA pixels.
#include <memory>
#include <string>

#include "engine/render/texture.hpp"

namespace qw {

// nullptr, with an error line naming the file, when it cannot be read or decoded.
std::shared_ptr<Texture> LoadImageFile(const std::string& file);

}  // namespace qw
