#pragma once
// Destroys its own object `delay` seconds after Destroy() is called (a binding made in the
// scene calls it, for instance at the end of an animation).
#include "engine/core/component.hpp"

namespace qw::game {

class SelfDestroy : public Component {
  public:
    float delay = 0;  // seconds from the call to destruction

    void Destroy();
};

}  // namespace qw::game
