#include "engine/tween/tween_system.hpp"

#include <algorithm>

namespace qw {

TweenSystem::TweenSystem(World& world) : world_(&world) {}

TweenSystem::~TweenSystem() = default;

void TweenSystem::Tick(float dt) {
    if (ticking_) return;
    ticking_ = true;
    // Tweens made by callbacks during this tick are pushed past `count` and wait a frame.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenCore& core = *tweens_[i];
        if (core.dead() || core.nested()) continue;
        if (core.paused()) {
            if (!core.OwnerAlive()) core.Kill();
            continue;
        }
        core.Advance(dt);
    }
    ticking_ = false;
    Sweep();
}

void TweenSystem::Sweep() {
    // Nested tweens whose sequence died go with it (a sequence kills its items when it dies).
    std::erase_if(tweens_, [](const std::unique_ptr<TweenCore>& c) { return c->dead(); });
}

int TweenSystem::KillOwner(ObjectId owner, bool complete) {
    if (owner.IsNull()) return 0;
    std::vector<TweenId> targets;
    for (const auto& c : tweens_)
        if (!c->dead() && c->owner() == owner) targets.push_back(c->id());
    for (TweenId id : targets) {
        TweenCore* core = TweenCore::Find(id);
        if (!core) continue;  // died with a sequence killed before it, or by a callback
        if (complete) core->Complete(true);
        core->Kill();
    }
    // Each target is dead now, whether killed here, with its sequence or by a callback.
    return static_cast<int>(targets.size());
}

std::size_t TweenSystem::CountFor(ObjectId owner) const {
    if (owner.IsNull()) return 0;
    return static_cast<std::size_t>(
        std::count_if(tweens_.begin(), tweens_.end(), [&](const std::unique_ptr<TweenCore>& c) {
            return !c->dead() && c->owner() == owner && c->OwnerAlive();
        }));
}

std::size_t TweenSystem::liveCount() const {
    return static_cast<std::size_t>(
        std::count_if(tweens_.begin(), tweens_.end(),
                      [](const std::unique_ptr<TweenCore>& c) { return !c->dead(); }));
}

}  // namespace qw
