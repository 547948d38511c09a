#include "game/effects/ui_anim_magnifier_shake.hpp"

#include <cmath>

#include "engine/core/world.hpp"
#include "engine/ui/rect_transform.hpp"

namespace qw::game {

void MagnifierShakeAni::OnShow() {
    rect = GetComponent<RectTransform>();
    // At the angle it had: a show between two frames is no frame of its own.
    Step(0);
}

void MagnifierShakeAni::OnUpdate() {
    Step(world().time().deltaTime);
}

void MagnifierShakeAni::Step(float dt) {
    time += dt * speed;
    if (rect)
        rect->SetAnchoredPosition(
            {std::cos(time) * radiusX + offsetX, std::sin(time) * radiusY + offsetY});
}

}  // namespace qw::game
