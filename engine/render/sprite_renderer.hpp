#pragma once
// A sprite on a content object (level pictures in a content template). It is data for the
// game to read; content templates are never placed in the scene.
#include "engine/core/component.hpp"
#include "engine/render/texture.hpp"

namespace qw {

class SpriteRenderer : public Component {
  public:
    SpritePtr sprite;
    Color color = Color::White();
};

}  // namespace qw
