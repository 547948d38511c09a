#pragma once
// Configurable tween components. AniComponent holds the tween's settings and plays it on
// creation when playOnAwake is set; ScaleToAni tweens the object's scale to targetScale.
#include <optional>

#include "engine/core/component.hpp"
#include "engine/tween/ease.hpp"
#include "engine/tween/loop_timing.hpp"

namespace qw::game {

class AniComponent : public Component {
  public:
    float time = 0;            // tween duration
    std::optional<Ease> ease;  // unset: the tweening engine's default
    bool playOnAwake = false;  // play when the object is created
    int loopTime = 1;          // number of runs; -1 endless
    LoopType loopType = LoopType::Restart;

    // Starts the component's tween; the base has none.
    virtual void Play() {}

  protected:
    void OnCreate() override;
};

class ScaleToAni : public AniComponent {
  public:
    float targetScale = 0;  // uniform scale to reach

    // From the current scale to targetScale on every axis. The tween is neither kept nor
    // stopped by the component; it dies with the object.
    void Play() override;
};

}  // namespace qw::game
