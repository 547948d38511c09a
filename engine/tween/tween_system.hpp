#pragma once
// TweenSystem: runs the tweens of one world, once per frame after the timed waits.
//
// Tweens run in the order they were made. One made during a tick (by a callback) starts
// ticking in the next frame; one killed during a tick never runs again. Tweens inside a
// sequence are run by their sequence, not by the system.
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/tween/tween_core.hpp"

namespace qw {

class TweenSystem : public System {
  public:
    explicit TweenSystem(World& world);
    ~TweenSystem() override;
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;

    // The system of a world, made on first use.
    static TweenSystem& Of(World& world) {
        return world.GetSystem<TweenSystem>(SystemOrder::Tweens);
    }

    World& world() const { return *world_; }

    template <class T, class... A>
    T& Create(A&&... args) {
        auto core = std::make_unique<T>(*this, std::forward<A>(args)...);
        T& ref = *core;
        tweens_.push_back(std::move(core));
        return ref;
    }

    void Tick(float dt) override;

    // Kills every live tween owned by owner (inside sequences too); complete: each first
    // jumps to its end and calls OnComplete (a sequence completing this way skips its
    // items' callbacks). Returns how many were alive before.
    int KillOwner(ObjectId owner, bool complete);
    // Live tweens and sequences owned by owner, those inside sequences included.
    std::size_t CountFor(ObjectId owner) const;
    // Live tweens and sequences of the world.
    std::size_t liveCount() const;

  private:
    void Sweep();

    World* world_;
    std::vector<std::unique_ptr<TweenCore>> tweens_;
    bool ticking_ = false;
};

}  // namespace qw
