#pragma once
// The demo scene's pictures, drawn in code: a rounded card for 9-slicing, a disc for radial
// fills, and a detailed street scene to zoom into.
#include "engine/render/texture.hpp"

namespace qw::demo {

// A white rounded rectangle with soft edges; its border keeps the corners when sliced.
SpritePtr MakeRoundedCard(int radius);
// A white disc with a soft edge, size x size pixels.
SpritePtr MakeDisc(int size);
// A ring (disc with a hole), for the radial fill's track.
SpritePtr MakeRing(int size, float thickness);
// A town street at dusk, width x height pixels, with small details worth zooming into.
SpritePtr MakeStreetPicture(int width, int height);

}  // namespace qw::demo
