#pragma once
// GameObject: a named node of the scene tree. It owns its children and its components and
// has one Transform. Activation follows the parent: an object is active in the hierarchy
// when it and every ancestor are active and it belongs to a world's scene.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"

namespace qw {

class World;

class GameObject final : public Object {
  public:
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Activation runs created/shown hooks down the subtree, deactivation hidden hooks;
    // both depth-first, parent before children, components in the order they were added.
    void SetActive(bool active);

    bool isDestroying() const { return destroying_; }
    bool inScene() const { return inScene_; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    World& world() const { return *world_; }

    // --- hierarchy ---
    GameObject* parent() const { return parent_; }
    std::size_t childCount() const { return children_.size(); }
    GameObject* child(std::size_t i) const { return children_[i].get(); }
    // Creates a child at the end of the child list. An active child of an active parent
    // runs its hooks at once.
    GameObject* AddChild(std::string name, bool active = true);
    // Moves this object (and its subtree) under another parent, keeping its local transform.
    // nullptr makes it a root of its world's scene.
    void SetParent(GameObject* parent);
    std::size_t siblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    bool IsDescendantOf(const GameObject* ancestor) const;
    // Finds a descendant by a path of names separated by '/' ("panel/button"); nullptr if none.
    // A step "name[k]" picks the k-th (from 0) of the siblings named "name", unless a child is
    // named "name[k]" itself; "name" alone is the first of them.
    GameObject* Find(std::string_view path) const;
    // The path of names from the scene root down to this object, with "[k]" after the name of
    // an object that has k earlier siblings of the same name: Find (or World::Find) of the
    // path gives this object back.
    std::string Path() const;
    // The object among `objects` that one step of a path names (see Find); nullptr if none.
    static GameObject* FindStep(const std::vector<std::unique_ptr<GameObject>>& objects,
                                std::string_view step);

    // --- components ---
    template <class T, class... A>
    T* AddComponent(A&&... args) {
        auto comp = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = comp.get();
        Attach(std::move(comp));
        return raw;
    }
    std::size_t componentCount() const { return components_.size(); }
    Component* component(std::size_t i) const { return components_[i].get(); }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // This object and its descendants, depth-first (self first, then each child subtree in
    // order). Without includeInactive, objects not active in the hierarchy are skipped.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitDepthFirst(includeInactive, [&](const GameObject& o) {
            found = o.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        VisitDepthFirst(includeInactive, [&](const GameObject& o) {
            for (const auto& c : o.components_)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
            return true;
        });
        return out;
    }
    // This object, then its ancestors.
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }

    // Visits this object and its descendants depth-first until fn returns false.
    template <class F>
    bool VisitDepthFirst(bool includeInactive, F&& fn) const {
        if (!includeInactive && !activeInHierarchy_) return true;
        if (!fn(*this)) return false;
        for (const auto& c : children_)
            if (!c->VisitDepthFirst(includeInactive, fn)) return false;
        return true;
    }

  private:
    friend class World;
    GameObject(World& world, std::string name, bool activeSelf);

    void Attach(std::unique_ptr<Component> comp);
    bool ParentActive() const;
    void Activate();
    void Deactivate();
    void MarkDestroying();
    void RunDestroyHooks();
    std::unique_ptr<GameObject> DetachFromParent();

    World* world_;
    std::string name_;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Transform transform_;
    bool activeSelf_;
    bool activeInHierarchy_ = false;
    bool inScene_ = false;
    bool destroying_ = false;
};

template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}

}  // namespace qw
