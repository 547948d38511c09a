#pragma once
// A template held by a scene object: the builder that makes copies, and the builder's inactive
// sample standing where the template sits in the scene. Copies made "in place" go under the
// sample's parent. Copying a template that has no builder, no sample to stand beside or makes
// no T is a wiring mistake of the scene: a QW_ASSERT.
#include <string>

#include "engine/core/assert.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/core/template.hpp"

namespace qw::game {

template <class T>
struct TemplateOf {
    Template builder;
    Handle<GameObject> sample;

    explicit operator bool() const { return static_cast<bool>(builder); }

    // The template's own parent in the scene, or nullptr without a sample.
    GameObject* home() const {
        GameObject* s = sample.get();
        return s ? s->parent() : nullptr;
    }
    // A copy under parent (activated when active) and the T on its root.
    T* Instantiate(GameObject& parent, bool active = true) const {
        QW_ASSERT(builder, "a template held under '" + parent.Path() + "' has no builder");
        T* made = builder.Instantiate(parent, active)->template GetComponent<T>();
        QW_ASSERT(made, "the template '" + builder.name() + "' makes no component of its kind");
        return made;
    }
    // A copy under the template's own parent.
    T* InstantiateInPlace(bool active = true) const {
        GameObject* h = home();
        QW_ASSERT(h, "the template '" + builder.name() + "' has no sample in the scene");
        return Instantiate(*h, active);
    }
    // Builds the inactive sample under parent.
    void PlaceSample(GameObject& parent) { sample = builder.Instantiate(parent, false); }
};

}  // namespace qw::game
