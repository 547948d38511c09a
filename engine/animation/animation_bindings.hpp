#pragma once
// How animation tracks reach properties that live outside the engine core: the UI layer
// installs these at start-up (an Image's alpha, an Image's sprite). Position, scale,
// rotation and active are applied to the Transform and GameObject directly.
#include <functional>

#include "engine/animation/animation_clip.hpp"

namespace qw {

class GameObject;

class AnimationBindings {
  public:
    using AlphaFn = std::function<void(GameObject&, float)>;
    using SpriteFn = std::function<void(GameObject&, const AnimationSprite&)>;

    // An empty function removes the binding; tracks of that property then do nothing
    // (reported once).
    static void SetAlpha(AlphaFn fn);
    static void SetSprite(SpriteFn fn);

    // Apply through the installed binding; false when none is installed.
    static bool ApplyAlpha(GameObject& target, float alpha);
    static bool ApplySprite(GameObject& target, const AnimationSprite& sprite);
};

}  // namespace qw
