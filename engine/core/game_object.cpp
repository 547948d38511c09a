/*
 * Keeps the scene tree and its activation state in step. SetParent moves the owning pointer
 * between a parent's child list and the world's root list, then compares the cached active flag
 * with what the new place implies and runs Activate or Deactivate on a difference. Those walks
 * reach component hooks that may re-enter the tree, so they go by index. Teardown has separate
 * steps: MarkDestroying blocks activation, RunDestroyHooks notifies components, and the destructor
 * frees them. Path writes the same name steps that Find reads.
 */
#include "engine/core/game_object.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"

namespace qw {

GameObject::GameObject(World& world, std::string name, bool activeSelf)
    : world_(&world), name_(std::move(name)), transform_(*this), activeSelf_(activeSelf) {}

GameObject::~GameObject() {
    // Components go first: a component never outlives the object it is attached to.
    components_.clear();
    // Left to member destruction, the children would go after transform_, which is declared later
    // and so destroyed earlier.
    children_.clear();
}

// A root has no parent to ask, so being in the scene stands in for an active parent.
bool GameObject::ParentActive() const {
    return parent_ ? parent_->activeInHierarchy_ : inScene_;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    if (active) {
        // Under an inactive parent only activeSelf_ changes; the parent's own Activate picks this
        // object up later.
        if (ParentActive()) Activate();
    } else if (activeInHierarchy_) {
        Deactivate();
    }
}

// Hooks may change the tree while the walk runs. The walk re-reads the lists on every step
// and stops as soon as its own object is no longer active; the per-object and
// per-component flags make sure no hook runs twice for one activation.
void GameObject::Activate() {
    if (activeInHierarchy_ || destroying_) return;
    // Set before any hook runs, so a nested Activate returns at the guard and a child added by a
    // hook sees an active parent.
    activeInHierarchy_ = true;
    for (std::size_t i = 0; i < components_.size(); ++i) {
        components_[i]->EnterActive();
        if (!activeInHierarchy_) return;
    }
    for (std::size_t i = 0; i < children_.size(); ++i) {
        GameObject* c = children_[i].get();
        if (c->activeSelf_) c->Activate();
        if (!activeInHierarchy_) return;
    }
}

void GameObject::Deactivate() {
    if (!activeInHierarchy_) return;
    activeInHierarchy_ = false;
    for (std::size_t i = 0; i < components_.size(); ++i) {
        components_[i]->LeaveActive();
        if (activeInHierarchy_) return;
    }
    for (std::size_t i = 0; i < children_.size(); ++i) {
        // No activeSelf_ test is needed here: a child that is already inactive returns at its own
        // guard.
        children_[i]->Deactivate();
        if (activeInHierarchy_) return;
    }
}

// Once flagged, the subtree refuses Activate and SetParent, and components attached to it no
// longer enter the active state.
void GameObject::MarkDestroying() {
    destroying_ = true;
    for (auto& c : children_) c->MarkDestroying();
}

void GameObject::RunDestroyHooks() {
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        // A component that was never created gets no OnDestroy. The flag is set before the call,
        // so a nested walk cannot run the hook twice.
        if (c->created_ && !c->destroyHookRan_) {
            c->destroyHookRan_ = true;
            c->OnDestroy();
        }
    }
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->RunDestroyHooks();
}

GameObject* GameObject::AddChild(std::string name, bool active) {
    auto obj = std::unique_ptr<GameObject>(new GameObject(*world_, std::move(name), active));
    GameObject* raw = obj.get();
    raw->parent_ = this;
    raw->inScene_ = inScene_;
    // Inherited so that a child added while its parent is being destroyed is refused by Activate
    // below.
    raw->destroying_ = destroying_;
    children_.push_back(std::move(obj));
    if (active && activeInHierarchy_) raw->Activate();
    return raw;
}

void GameObject::Attach(std::unique_ptr<Component> comp) {
    Component* raw = comp.get();
    raw->owner_ = this;
    components_.push_back(std::move(comp));
    // On an inactive object the component waits for the next Activate; otherwise it enters the
    // active state before AddComponent returns.
    if (activeInHierarchy_ && !destroying_) raw->EnterActive();
}

// Passes ownership to the caller, who must store the pointer or the whole subtree is destroyed.
// Active flags stay as they were, and null means the list did not hold this object.
std::unique_ptr<GameObject> GameObject::DetachFromParent() {
    auto& list = parent_ ? parent_->children_ : world_->roots_;
    auto it =
        std::find_if(list.begin(), list.end(), [this](const auto& p) { return p.get() == this; });
    if (it == list.end()) return nullptr;
    std::unique_ptr<GameObject> self = std::move(*it);
    list.erase(it);
    parent_ = nullptr;
    return self;
}

void GameObject::SetParent(GameObject* parent) {
    if (parent == parent_) return;
    if (destroying_ || !inScene_ || (parent && (!parent->inScene_ || parent->world_ != world_))) {
        Log::Error("SetParent refused for '" + name_ +
                   "': object or new parent is not in the scene");
        return;
    }
    // Such a move would close a cycle: the subtree would own itself and hang from no root.
    if (parent && (parent == this || parent->IsDescendantOf(this))) {
        Log::Error("SetParent refused for '" + name_ +
                   "': the new parent is inside its own subtree");
        return;
    }
    // Sampled before the move because hooks run only when the state differs across it; going from
    // one active parent to another runs none.
    const bool wasActive = activeInHierarchy_;
    std::unique_ptr<GameObject> self = DetachFromParent();
    parent_ = parent;
    if (parent) {
        parent->children_.push_back(std::move(self));
        if (parent->destroying_) MarkDestroying();
    } else {
        world_->roots_.push_back(std::move(self));
    }
    const bool nowActive = activeSelf_ && ParentActive();
    if (wasActive && !nowActive) {
        Deactivate();
    } else if (!wasActive && nowActive) {
        Activate();
    }
}

std::size_t GameObject::siblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : world_->roots_;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return i;
    return 0;
}

void GameObject::SetSiblingIndex(std::size_t index) {
    auto& list = parent_ ? parent_->children_ : world_->roots_;
    const std::size_t from = siblingIndex();
    if (from >= list.size()) return;
    // The index is the position in the final order. With A, B, C, moving A to 2 first leaves B, C
    // and then inserts at 2, giving B, C, A.
    index = std::min(index, list.size() - 1);
    std::unique_ptr<GameObject> self = std::move(list[from]);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(from));
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
}

void GameObject::SetAsLastSibling() {
    const auto& list = parent_ ? parent_->children_ : world_->roots_;
    SetSiblingIndex(list.empty() ? 0 : list.size() - 1);
}
void GameObject::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

bool GameObject::IsDescendantOf(const GameObject* ancestor) const {
    for (const GameObject* p = parent_; p; p = p->parent_)
        if (p == ancestor) return true;
    return false;
}

GameObject* GameObject::FindStep(const std::vector<std::unique_ptr<GameObject>>& objects,
                                 std::string_view step) {
    for (const auto& o : objects)
        if (o->name_ == step) return o.get();
    // "name[k]": the k-th of the objects named "name".
    const std::size_t open = step.rfind('[');
    // At least one digit is required: "a[0]" has 4 characters with the bracket at 1, which just
    // meets 1 + 3, while "a[]" falls short.
    if (open == std::string_view::npos || step.size() < open + 3 || step.back() != ']')
        return nullptr;
    const std::string_view name = step.substr(0, open);
    const std::string_view digits = step.substr(open + 1, step.size() - open - 2);
    std::size_t k = 0;
    for (const char c : digits) {
        // The limit is tested before each digit is added, so k stays at or below 10000009 and
        // cannot overflow.
        if (c < '0' || c > '9' || k > 1000000) return nullptr;
        k = k * 10 + static_cast<std::size_t>(c - '0');
    }
    for (const auto& o : objects) {
        if (o->name_ != name) continue;
        // k counts down over the matches: for "b[1]" the first "b" lowers it to 0 and the second
        // is returned.
        if (k == 0) return o.get();
        --k;
    }
    return nullptr;
}

GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* cur = this;
    // An empty path gives this object itself. For "panel/button" the first pass takes "panel" and
    // leaves "button"; a trailing slash leaves nothing and so has no effect.
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        cur = FindStep(cur->children_, path.substr(0, slash));
        if (!cur) return nullptr;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(cur);
}

std::string GameObject::Path() const {
    std::string step = name_;
    const auto& siblings = parent_ ? parent_->children_ : world_->roots_;
    // Counted only when this object is among them (a detached tree's root is not).
    std::size_t sameName = 0;
    for (const auto& o : siblings) {
        if (o.get() == this) {
            // The first "item" stays plain and the third becomes "item[2]".
            if (sameName > 0) step += "[" + std::to_string(sameName) + "]";
            break;
        }
        if (o->name_ == name_) ++sameName;
    }
    return parent_ ? parent_->Path() + "/" + step : step;
}

}  // namespace qw
