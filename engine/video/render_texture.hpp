#pragma once
// Helpers for textures that are drawn into at run time (a video player's target).
#include "engine/core/math.hpp"
#include "engine/render/texture.hpp"

namespace qw {

// Sets every pixel to colour (transparent black by default) and bumps the version.
void ClearRenderTexture(Texture& texture, Color colour = Color::Clear());

// Swaps the pixels (and sizes) of a and b without copying them, bumping both versions; each
// keeps its identity. A video frame decoded for one showing moves into the texture that shows
// it so, at its own size: whoever draws that texture scales it to where it is shown (the
// renderer does that when it draws the texture), so a frame is never resampled on the CPU.
void SwapPixels(Texture& a, Texture& b);

}  // namespace qw
