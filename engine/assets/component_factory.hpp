#pragma once
// From a component type name in a content template ("SpriteRenderer", "DifPoint") to the
// code that adds that component to an object and fills it from the template's fields.
// The engine's own types are built in; the game registers its types at start-up.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "engine/assets/field_reader.hpp"
#include "engine/core/game_object.hpp"

namespace qw {

class ComponentFactory {
  public:
    using Builder = std::function<void(GameObject& object, FieldReader& fields)>;

    // With the built-in types: "SpriteRenderer" (field "sprite": a sprite resource path).
    ComponentFactory();

    // Registers (or replaces) the builder of a type.
    void Register(std::string type, Builder builder);
    // Registers a type that adds a T and hands it to fill(T&, FieldReader&).
    template <class T, class Fill>
    void RegisterComponent(std::string type, Fill fill) {
        Register(std::move(type), [fill = std::move(fill)](GameObject& object, FieldReader& f) {
            fill(*object.AddComponent<T>(), f);
        });
    }

    bool Has(std::string_view type) const { return builders_.find(type) != builders_.end(); }
    // Adds and fills a component of the type; false (and nothing added) for an unknown type.
    bool Build(std::string_view type, GameObject& object, FieldReader& fields) const;

  private:
    std::map<std::string, Builder, std::less<>> builders_;
};

}  // namespace qw
