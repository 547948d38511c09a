#pragma once
// RawImage: draws a texture (a video frame, a render texture) over its rectangle.
// uvRect picks the part of the texture shown, normalised, with (0, 0) at the texture's
// bottom-left corner as in the UI's y-up space. Without a texture it draws a solid rectangle
// of its colour.
#include <memory>

#include "engine/render/texture.hpp"
#include "engine/ui/graphic.hpp"

namespace qw {

class RawImage : public Graphic {
  public:
    std::shared_ptr<Texture> texture;
    Rect uvRect{0, 0, 1, 1};

    void Draw(UiDrawContext& ctx) override;
};

}  // namespace qw
