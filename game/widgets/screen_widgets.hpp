#pragma once
// Small building blocks of the screens' layouts: placed UI boxes, images with the UI art,
// labels, buttons. Sprites come from the world's Resources; without that service images
// draw as plain rectangles of their colour.
#include <string>
#include <string_view>

#include "engine/core/math.hpp"
#include "engine/ui/image.hpp"

namespace qw {
class Button;
class GameObject;
class Text;
class World;
}  // namespace qw

namespace qw::game {

// The sprite at a resource path ("ui/panel"); nullptr without a Resources service.
SpritePtr LoadUiSprite(World& world, std::string_view path);

// A UI object filling its parent's rectangle.
GameObject* FullScreenBox(GameObject& parent, std::string name, bool active = true);

// A UI object of the given size whose pivot sits at position from the anchor point (both
// anchors at anchor, the pivot there too: (1, 1) places it by its top-right corner).
GameObject* PlacedBox(GameObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size);

// An image of the sprite at path on obj (a sliced one takes the borders the resources give it).
Image* AddImage(GameObject& obj, std::string_view path, Image::Type type = Image::Type::Simple);

// A centred one-line label filling its parent.
Text* AddLabel(GameObject& parent, std::string name, std::string text, int fontSize, Color colour);

// A button on obj, tinting the image on obj.
Button* AddButton(GameObject& obj);

// A round button (background sprite) with an icon in its middle.
Button* RoundIconButton(GameObject& parent, std::string name, Vec2 anchor, Vec2 position,
                        std::string_view background, std::string_view icon);

}  // namespace qw::game
