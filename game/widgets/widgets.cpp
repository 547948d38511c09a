#include "game/widgets/widgets.hpp"

#include <memory>

#include "engine/assets/resources.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"

namespace qw::game::level_ui {

GameObject* Child(GameObject& parent, std::string name, Vec2 centre, Vec2 size, bool active) {
    GameObject* obj = CreateUiObject(parent, std::move(name), false);
    auto* rt = obj->GetComponent<RectTransform>();
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(centre);
    if (active) obj->SetActive(true);
    return obj;
}

RectTransform& FillParent(GameObject& obj) {
    auto* rt = obj.GetComponent<RectTransform>();
    if (!rt) rt = obj.AddComponent<RectTransform>();
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetSizeDelta({0, 0});
    rt->SetAnchoredPosition({0, 0});
    return *rt;
}

GameObject* Filling(GameObject& parent, std::string name, bool active) {
    GameObject* obj = CreateUiObject(parent, std::move(name), false);
    FillParent(*obj);
    if (active) obj->SetActive(true);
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

}  // namespace qw::game::level_ui
