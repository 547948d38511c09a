#pragma once
// A magnifier that circles an ellipse around a point below its anchor: every frame the angle
// `time` grows by frame time x speed and the anchored position becomes
// (cos(time) * radiusX + offsetX, sin(time) * radiusY + offsetY). A show puts it at once where
// its angle says; the angle is kept across hide and show.
#include "engine/core/component.hpp"

namespace qw {
class RectTransform;
}

namespace qw::game {

class MagnifierShakeAni : public Component {
  public:
    float speed = 2;  // radians per second
    float radiusX = 30;
    float radiusY = 20;
    float offsetX = 0;
    float offsetY = -30;
    float time = 0;                 // current angle, radians
    RectTransform* rect = nullptr;  // own rectangle transform, taken when shown

  protected:
    void OnShow() override;
    void OnUpdate() override;

  private:
    void Step(float dt);
};

}  // namespace qw::game
