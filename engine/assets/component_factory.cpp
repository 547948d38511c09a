/*
 * Keeps a table from component type names to builder functions, filled by Register and read by
 * Build, with SpriteRenderer entered from the start.
 */
#include "engine/assets/component_factory.hpp"

#include "engine/render/sprite_renderer.hpp"

namespace qw {

ComponentFactory::ComponentFactory() {
    RegisterComponent<SpriteRenderer>("SpriteRenderer", [](SpriteRenderer& r, FieldReader& f) {
        r.sprite = f.GetSprite("sprite");
    });
}

void ComponentFactory::Register(std::string type, Builder builder) {
    // Registering a type again replaces its builder.
    builders_[std::move(type)] = std::move(builder);
}

bool ComponentFactory::Build(std::string_view type, GameObject& object, FieldReader& fields) const {
    auto it = builders_.find(type);
    if (it == builders_.end()) return false;
    it->second(object, fields);
    return true;
}

}  // namespace qw
