/*
 * Assembles the game's UI from boxes, art and text, each helper building on the simpler ones above
 * it. Boxes that may start hidden are created inactive, given their geometry and switched on last.
 * Sprites and sounds are fetched through the world of an object at hand, and a missing service
 * gives a null result that the image helpers accept. The order in which children are created
 * matters, because it decides what is drawn over what.
 */
#include "game/widgets/widgets.hpp"

#include <utility>

#include "engine/assets/resources.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/window_fill.hpp"
#include "game/widgets/label_shadow.hpp"

namespace qw::game {

namespace {

constexpr Vec2 kRoundButtonSize{160, 160};
constexpr Vec2 kIconSize{96, 96};
// In canvas units. In TextButton, whose label box is raised by 4, the text sits at 4 and its
// shadow at 4 - 5 = -1.
constexpr float kShadowDrop = 5;

}  // namespace

GameObject* Filling(GameObject& parent, std::string name, bool active) {
    // Created inactive whatever the caller asked for, so that code run on activation finds the
    // rectangle already set.
    GameObject* obj = CreateUiObject(parent, std::move(name), false);
    FillParent(*obj);
    if (active) obj->SetActive(true);
    return obj;
}

GameObject* WindowFilling(GameObject& parent, std::string name, bool active) {
    // Kept inactive here, since WindowFill must be in place before the object is switched on.
    GameObject* obj = Filling(parent, std::move(name), false);
    obj->AddComponent<WindowFill>();
    if (active) obj->SetActive(true);
    return obj;
}

GameObject* FillingShifted(GameObject& parent, std::string name, Vec2 shift) {
    GameObject* obj = Filling(parent, std::move(name));
    // Replaces the zero position Filling set. The anchors stay stretched, so the box moves whole
    // and still follows its parent's size.
    obj->GetComponent<RectTransform>()->SetAnchoredPosition(shift);
    return obj;
}

RectTransform& FillParent(GameObject& obj) {
    auto* rt = obj.GetComponent<RectTransform>();
    // Reuses a RectTransform that is there already, which lets this run on plain objects and on
    // ones from CreateUiObject alike.
    if (!rt) rt = obj.AddComponent<RectTransform>();
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetSizeDelta({0, 0});
    rt->SetAnchoredPosition({0, 0});
    return *rt;
}

GameObject* Child(GameObject& parent, std::string name, Vec2 centre, Vec2 size, bool active) {
    GameObject* obj = CreateUiObject(parent, std::move(name), false);
    auto* rt = obj->GetComponent<RectTransform>();
    // Anchors and pivot are not set here: the centring rests on those CreateUiObject gives.
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(centre);
    if (active) obj->SetActive(true);
    return obj;
}

GameObject* PlacedBox(GameObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size) {
    GameObject* obj = CreateUiObject(parent, std::move(name));
    auto* rt = obj->GetComponent<RectTransform>();
    rt->SetAnchors(anchor, anchor);
    rt->SetPivot(anchor);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return obj;
}

SpritePtr Art(const GameObject& anyInWorld, std::string_view path) {
    Resources* resources = anyInWorld.world().service<Resources>();
    return resources ? resources->LoadSprite(path) : nullptr;
}

AudioClipPtr Sound(const GameObject& anyInWorld, std::string_view path) {
    Audio* audio = anyInWorld.world().service<Audio>();
    return audio ? audio->Load(path) : nullptr;
}

Image* AddImage(GameObject& obj, std::string_view path, Image::Type type) {
    auto* image = obj.AddComponent<Image>();
    image->sprite = Art(obj, path);
    image->type = type;
    return image;
}

Image* WoodBackdrop(GameObject& parent, std::string name) {
    constexpr Vec2 kWoodTile{512, 512};  // canvas units: the planks at the width the art has
    GameObject* obj = WindowFilling(parent, std::move(name));
    // Puts the wood behind children that were added earlier, so this need not be the first call on
    // the parent.
    obj->SetSiblingIndex(0);
    Image* wood = AddImage(*obj, "ui/bg_wood", Image::Type::Tiled);
    wood->tileSize = kWoodTile;
    // With no sprite the image draws as a flat rectangle, which gets the dark wood colour; with
    // one, the colour is left alone so the art is not tinted.
    if (!wood->sprite) wood->color = kWoodDark;
    return wood;
}

Image* Decor(GameObject& obj, SpritePtr sprite, Color color) {
    auto* image = obj.AddComponent<Image>();
    image->sprite = std::move(sprite);
    image->color = color;
    image->raycastTarget = false;
    return image;
}

Text* Label(GameObject& obj, std::string text, int fontSize, Color color, TextAnchor alignment) {
    auto* label = obj.AddComponent<Text>();
    label->text = std::move(text);
    label->fontSize = fontSize;
    label->color = color;
    label->alignment = alignment;
    label->horizontalOverflow = HorizontalWrapMode::Overflow;
    label->raycastTarget = false;
    return label;
}

Text* ShadowedLabel(GameObject& obj, std::string text, int fontSize, Color color) {
    // Created before the text, the shadow is the earlier sibling and is drawn behind it.
    GameObject* shadowObj = FillingShifted(obj, "shadow", {0, -kShadowDrop});
    // Copies the string; the next line moves it away, so the two must not be swapped.
    Text* shadow = Label(*shadowObj, text, fontSize, kInk);
    Text* label = Label(*Filling(obj, "text"), std::move(text), fontSize, color);
    // The component exists before its two labels are set. Sync ignores a missing label, so a run
    // in between does nothing and the next late update catches up.
    auto* sync = shadowObj->AddComponent<LabelShadow>();
    sync->source = label;
    sync->shadow = shadow;
    return label;
}

Button* TextButton(GameObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size,
                   std::string_view background, std::string label, int fontSize) {
    GameObject* obj = PlacedBox(parent, std::move(name), anchor, position, size);
    // Sliced, so the corners of the art keep their shape at whatever size the caller asks for.
    AddImage(*obj, background, Image::Type::Sliced);
    auto* button = obj->AddComponent<Button>();
    // A little above the middle: the face sits over the button's lip.
    ShadowedLabel(*FillingShifted(*obj, "label", {0, 4}), std::move(label), fontSize,
                  Color::White());
    return button;
}

Button* RoundIconButton(GameObject& parent, std::string name, Vec2 anchor, Vec2 position,
                        std::string_view background, std::string_view icon) {
    GameObject* obj = PlacedBox(parent, std::move(name), anchor, position, kRoundButtonSize);
    AddImage(*obj, background);
    GameObject* glyph = PlacedBox(*obj, "icon", {0.5f, 0.5f}, {0, 0}, kIconSize);
    // The icon passes taps through, leaving the round face as the button's target.
    AddImage(*glyph, icon)->raycastTarget = false;
    return obj->AddComponent<Button>();
}

}  // namespace qw::game
