/*
 * Builds UI objects out of a few layers: a box is created and anchored first, then an image, label
 * or button component is added to it. The composite helpers call the simple ones, and what they
 * return belongs to the object tree under the parent passed in. Sprites are looked up through the
 * world of the object that will show them.
 */
#include "game/widgets/screen_widgets.hpp"

#include <memory>
#include <stdexcept>
#include <utility>

#include "engine/assets/resources.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"

namespace qw::game {

namespace {

// The icon leaves (160 - 96) / 2 = 32 units of the button's face on each side.
constexpr Vec2 kRoundButtonSize{160, 160};
constexpr Vec2 kIconSize{96, 96};

}  // namespace

SpritePtr LoadUiSprite(World& world, std::string_view path) {
    Resources* resources = world.service<Resources>();
    return resources ? resources->LoadSprite(path) : nullptr;
}

GameObject* FullScreenBox(GameObject& parent, std::string name, bool active) {
    GameObject* obj = CreateUiObject(parent, std::move(name), active);
    auto* rt = obj->GetComponent<RectTransform>();
    // Anchors on opposite corners tie the box to its parent's size, so a zero size delta makes it
    // exactly as large.
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetSizeDelta({0, 0});
    rt->SetAnchoredPosition({0, 0});
    return obj;
}

GameObject* PlacedBox(GameObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size) {
    GameObject* obj = CreateUiObject(parent, std::move(name));
    auto* rt = obj->GetComponent<RectTransform>();
    rt->SetAnchors(anchor, anchor);
    // Pivot and anchor coincide, so with (1, 1) a position of (-20, -20) leaves a 20-unit margin
    // at the top and right.
    rt->SetPivot(anchor);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return obj;
}

Image* AddImage(GameObject& obj, std::string_view path, Image::Type type) {
    auto* image = obj.AddComponent<Image>();
    image->sprite = LoadUiSprite(obj.world(), path);
    image->type = type;
    return image;
}

Text* AddLabel(GameObject& parent, std::string name, std::string text, int fontSize, Color colour) {
    GameObject* obj = FullScreenBox(parent, std::move(name));
    auto* label = obj->AddComponent<Text>();
    label->text = std::move(text);
    label->fontSize = fontSize;
    label->color = colour;
    label->alignment = TextAnchor::MiddleCenter;
    label->horizontalOverflow = HorizontalWrapMode::Overflow;
    // The label covers its whole parent and would otherwise catch the taps meant for it.
    label->raycastTarget = false;
    return label;
}

Button* AddButton(GameObject& obj) {
    return obj.AddComponent<Button>();
}

Button* RoundIconButton(GameObject& parent, std::string name, Vec2 anchor, Vec2 position,
                        std::string_view background, std::string_view icon) {
    GameObject* obj = PlacedBox(parent, std::move(name), anchor, position, kRoundButtonSize);
    AddImage(*obj, background);
    GameObject* glyph = PlacedBox(*obj, "icon", {0.5f, 0.5f}, {0, 0}, kIconSize);
    // The glyph lies over the face, so it must let the pointer through to the button's own image.
    AddImage(*glyph, icon)->raycastTarget = false;
    return AddButton(*obj);
}

}  // namespace qw::game
