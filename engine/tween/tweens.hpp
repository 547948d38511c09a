#pragma once
// Generic tweens: change any property through a getter and a setter.
//
// A tween belongs to an owner (a GameObject or a Component): its world is the owner's, and
// it dies quietly (no more values, no callbacks) once the owner is destroyed or marked for
// destruction. It keeps running while the owner is hidden. The start value is read when the
// tween starts (after its delay); the default ease is Ease::OutQuad.
#include <cstddef>
#include <functional>

#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/tween/sequence.hpp"
#include "engine/tween/tween_ref.hpp"

namespace qw {

class World;

namespace Tweens {

TweenRef To(const Object* owner, std::function<float()> get, std::function<void(float)> set,
            float end, float duration);
TweenRef To(const Object* owner, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end,
            float duration);
TweenRef To(const Object* owner, std::function<Color()> get, std::function<void(Color)> set,
            Color end, float duration);

// The same in a given world, for owners that are neither GameObject nor Component, or for
// no owner at all (nullptr: the tween lives until it completes or is killed).
TweenRef To(World& world, const Object* owner, std::function<float()> get,
            std::function<void(float)> set, float end, float duration);
TweenRef To(World& world, const Object* owner, std::function<Vec3()> get,
            std::function<void(Vec3)> set, Vec3 end, float duration);
TweenRef To(World& world, const Object* owner, std::function<Color()> get,
            std::function<void(Color)> set, Color end, float duration);

// An empty sequence owned by owner (or by nothing, in the given world).
Sequence NewSequence(const Object* owner);
Sequence NewSequence(World& world, const Object* owner = nullptr);

// Kills every tween and sequence owned by owner, those inside sequences too; complete: each
// first jumps to its end and calls OnComplete (a sequence completing this way skips its
// items' callbacks, as Sequence::Kill(true) does). Returns how many were alive before.
int Kill(const Object* owner, bool complete = false);
// Live tweens and sequences owned by owner.
std::size_t CountFor(const Object* owner);
// The same in a given world, for owners that are neither GameObject nor Component.
int Kill(World& world, const Object* owner, bool complete = false);
std::size_t CountFor(World& world, const Object* owner);

// The world of a GameObject or Component owner; nullptr (and an error logged) otherwise.
World* WorldOf(const Object* owner);

}  // namespace Tweens
}  // namespace qw
