#pragma once
// Helpers for textures that are drawn into at run time (a video player's target).
#include "engine/core/math.hpp"
#include "engine/render/texture.hpp"

namespace qw {

// Sets every pixel to colour (transparent black by default) and bumps the version.
void ClearRenderTexture(Texture& texture, Color colour = Color::Clear());

// Copies src into dst, scaled (bilinear) to dst's size, and bumps dst's version. An empty
// dst takes src's size first.
void CopyScaled(const Texture& src, Texture& dst);

}  // namespace qw
