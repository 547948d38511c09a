#pragma once
// A template held by a scene object: the builder that makes copies, and the builder's inactive
// sample standing where the template sits in the scene. Copies made "in place" go under the
// sample's parent.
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
    // A copy under parent (activated when active) and the T on its root; nullptr without a
    // builder or when the copy's root has no T.
    T* Instantiate(GameObject& parent, bool active = true) const {
        if (!builder) return nullptr;
        return builder.Instantiate(parent, active)->template GetComponent<T>();
    }
    // A copy under the template's own parent; nullptr without a sample.
    T* InstantiateInPlace(bool active = true) const {
        GameObject* h = home();
        return h ? Instantiate(*h, active) : nullptr;
    }
    // Builds the inactive sample under parent.
    void PlaceSample(GameObject& parent) { sample = builder.Instantiate(parent, false); }
};

}  // namespace qw::game
