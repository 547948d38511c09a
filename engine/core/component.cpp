/*
 * Drives a component's show, hide and coroutine state from its own enabled flag and its object's
 * activity. The created_ and shown_ flags are set before their hooks run, so a hook that calls
 * SetEnabled meets the new state and OnShow and OnHide stay paired.
 */
#include "engine/core/component.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"

namespace qw {

Transform& Component::transform() const {
    return owner_->transform();
}
World& Component::world() const {
    return owner_->world();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && owner_ && owner_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Before creation only the flag is stored; EnterActive reads it later.
    if (!owner_ || !created_ || !owner_->activeInHierarchy()) return;
    if (enabled && !shown_) {
        shown_ = true;
        OnShow();
    } else if (!enabled && shown_) {
        shown_ = false;
        OnHide();
    }
}

void Component::EnterActive() {
    if (!created_) {
        created_ = true;
        OnCreate();
    }
    // Checked after OnCreate, which may have disabled the component or already caused it to be
    // shown.
    if (enabled_ && !shown_ && owner_->activeInHierarchy()) {
        shown_ = true;
        OnShow();
    }
}

void Component::LeaveActive() {
    // Coroutines stop before OnHide, and even if the component was disabled and not shown.
    if (coroutines_ > 0) world().coroutines().StopOwner(*this);
    if (shown_) {
        shown_ = false;
        OnHide();
    }
}

void Component::StartCoroutine(Task task) {
    if (!task.valid()) return;
    if (!owner_ || !owner_->activeInHierarchy() || owner_->isDestroying()) {
        Log::Error("coroutine not started: object '" +
                   (owner_ ? owner_->Path() : std::string("?")) + "' is not active");
        return;
    }
    world().coroutines().Start(*this, std::move(task));
}

void Component::StopAllCoroutines() {
    if (coroutines_ > 0) world().coroutines().StopOwner(*this);
}

}  // namespace qw
