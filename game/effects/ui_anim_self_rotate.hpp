#pragma once
// Spins its object: every frame while shown it turns about its own axes by speed x frame time
// degrees.
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace qw::game {

class SelfRotate : public Component {
  public:
    Vec3 speed{0, 0, 0};  // degrees per second about x, y and z

  protected:
    void OnUpdate() override;
};

}  // namespace qw::game
