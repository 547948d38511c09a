#pragma once
// Image: draws a sprite over its rectangle, tinted by its colour; without a sprite it draws a
// solid rectangle of its colour.
//
//   Simple   the sprite stretched over the rectangle
//   Sliced   9-slice: the sprite's border edges keep their size, the middle stretches
//   Filled   only part of the sprite, by fillAmount (0 = nothing, 1 = all):
//              Horizontal  from the left (fillOrigin 0) or the right (1)
//              Vertical    from the bottom (0) or the top (1)
//              Radial360   a sweep about the centre starting at the bottom (0), right (1),
//                          top (2) or left (3) edge, clockwise unless fillClockwise is off
//   Tiled    the sprite repeated at tileSize (its pixel size when zero) over the rectangle, a
//            tile's corner at the pivot, so a rectangle that grows about its pivot keeps the
//            pattern in place; the tiles at the edges are cut
#include "engine/render/texture.hpp"
#include "engine/ui/graphic.hpp"

namespace qw {

class Image : public Graphic {
  public:
    enum class Type { Simple, Sliced, Filled, Tiled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    enum OriginHorizontal { Left = 0, Right = 1 };
    enum OriginVertical { Bottom = 0, Top = 1 };
    enum Origin360 { Bottom360 = 0, Right360 = 1, Top360 = 2, Left360 = 3 };

    SpritePtr sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    float fillAmount = 1;
    bool fillClockwise = true;
    bool fillCenter = true;  // Sliced: draw the middle part
    // Simple and Filled: draw the sprite at its own aspect ratio inside the rectangle, placed
    // by the pivot.
    bool preserveAspect = false;
    // Tiled: the size of one tile in the rectangle's units; zero takes the sprite's pixel size.
    Vec2 tileSize{0, 0};

    // Sizes the rectangle to the sprite's pixel size.
    void SetNativeSize();

    void Draw(UiDrawContext& ctx) override;
};

// The geometry of an image over a rectangle, in the rectangle's space (exposed for reuse).
// pixelSize is one window pixel in that space (UiDrawContext::localPixelSize): tiles overlap by
// that much, so that their seams show no bare pixel at any scale; zero lets them just meet.
void BuildImageMesh(const Image& image, const Rect& rect, Vec2 pivot, UiMesh& out,
                    Vec2 pixelSize = {0, 0});

}  // namespace qw
