/*
 * Creates value tweens and sequences in a world's TweenSystem and returns handles holding only
 * their ids, while the system owns the cores. The world is either passed in or derived from the
 * owner, and the owner-only overloads then go on to the world-taking path. Creating makes the
 * system on first use; killing and counting only look for an existing one.
 */
#include "engine/tween/tweens.hpp"

#include <utility>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/tween/property_tweens.hpp"
#include "engine/tween/sequence_core.hpp"
#include "engine/tween/tween_system.hpp"

namespace qw::Tweens {
namespace {

// A null owner needs no test of its own: dynamic_cast of a null pointer gives null, so both
// branches are skipped.
World* FindWorld(const Object* owner) {
    if (auto* go = dynamic_cast<const GameObject*>(owner)) return &go->world();
    if (auto* comp = dynamic_cast<const Component*>(owner)) return &comp->world();
    return nullptr;
}

template <class T>
TweenRef MakeValue(World& world, const Object* owner, std::function<T()> get,
                   std::function<void(T)> set, T end, float duration) {
    // The core is owned by the system, so the reference serves only to read the id. A null owner
    // is passed on as it is.
    auto& core = TweenSystem::Of(world).Create<ValueTween<T>>(owner, std::move(get), std::move(set),
                                                              end, duration);
    return TweenRef(core.id());
}

template <class T>
TweenRef MakeValue(const Object* owner, std::function<T()> get, std::function<void(T)> set, T end,
                   float duration) {
    World* world = WorldOf(owner);
    // WorldOf has already logged the reason. The caller gets a null handle, on which later chained
    // calls do nothing, and get and set are dropped unused.
    if (!world) return {};
    return MakeValue<T>(*world, owner, std::move(get), std::move(set), end, duration);
}

}  // namespace

World* WorldOf(const Object* owner) {
    World* world = FindWorld(owner);
    // Creation goes through here so that a bad owner is reported; Kill and CountFor call FindWorld
    // directly and stay silent.
    if (!world)
        Log::Error(owner ? "Tweens: the owner is neither a GameObject nor a Component; "
                           "pass its World"
                         : "Tweens: no owner given; pass a World");
    return world;
}

TweenRef To(const Object* owner, std::function<float()> get, std::function<void(float)> set,
            float end, float duration) {
    return MakeValue<float>(owner, std::move(get), std::move(set), end, duration);
}
TweenRef To(const Object* owner, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end,
            float duration) {
    return MakeValue<Vec3>(owner, std::move(get), std::move(set), end, duration);
}
TweenRef To(const Object* owner, std::function<Color()> get, std::function<void(Color)> set,
            Color end, float duration) {
    return MakeValue<Color>(owner, std::move(get), std::move(set), end, duration);
}

// The world overloads never inspect the owner's type, so any Object, or null, is accepted.
TweenRef To(World& world, const Object* owner, std::function<float()> get,
            std::function<void(float)> set, float end, float duration) {
    return MakeValue<float>(world, owner, std::move(get), std::move(set), end, duration);
}
TweenRef To(World& world, const Object* owner, std::function<Vec3()> get,
            std::function<void(Vec3)> set, Vec3 end, float duration) {
    return MakeValue<Vec3>(world, owner, std::move(get), std::move(set), end, duration);
}
TweenRef To(World& world, const Object* owner, std::function<Color()> get,
            std::function<void(Color)> set, Color end, float duration) {
    return MakeValue<Color>(world, owner, std::move(get), std::move(set), end, duration);
}

Sequence NewSequence(const Object* owner) {
    World* world = WorldOf(owner);
    if (!world) return {};
    return NewSequence(*world, owner);
}

Sequence NewSequence(World& world, const Object* owner) {
    auto& core = TweenSystem::Of(world).Create<SequenceCore>(owner);
    return Sequence(core.id());
}

int Kill(World& world, const Object* owner, bool complete) {
    TweenSystem* system = world.FindSystem<TweenSystem>();
    // Without a system no tween was ever made in this world, so the answer is 0. The owner test
    // must come before owner->id().
    return system && owner ? system->KillOwner(owner->id(), complete) : 0;
}

std::size_t CountFor(World& world, const Object* owner) {
    const TweenSystem* system = world.FindSystem<TweenSystem>();
    return system && owner ? system->CountFor(owner->id()) : 0;
}

int Kill(const Object* owner, bool complete) {
    World* world = FindWorld(owner);
    // Only the owner's own world is searched. An owner that is neither GameObject nor Component
    // gives 0 even if it has tweens made through a world overload; those need the overload above.
    return world ? Kill(*world, owner, complete) : 0;
}

std::size_t CountFor(const Object* owner) {
    World* world = FindWorld(owner);
    return world ? CountFor(*world, owner) : 0;
}

}  // namespace qw::Tweens
