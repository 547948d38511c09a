/*
 * Both overloads create an inactive root, let the builder fill it and only then activate it; they
 * differ in whether the root hangs below a parent or in the world's scene.
 */
#include "engine/core/template.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"

namespace qw {

GameObject* Template::Instantiate(GameObject& parent, bool active) const {
    GameObject* obj = parent.AddChild(name_, false);
    if (builder_) builder_(*obj);
    if (active) obj->SetActive(true);
    return obj;
}

GameObject* Template::Instantiate(World& world, bool active) const {
    GameObject* obj = world.CreateObject(name_, nullptr, false);
    if (builder_) builder_(*obj);
    if (active) obj->SetActive(true);
    return obj;
}

}  // namespace qw
