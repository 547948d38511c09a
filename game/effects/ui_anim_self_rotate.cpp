/*
 * Adds speed times frame time to the local Euler angles, so the turning rate does not depend on
 * the frame rate.
 */
#include "game/effects/ui_anim_self_rotate.hpp"

#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"

namespace qw::game {

void SelfRotate::OnUpdate() {
    Transform& t = transform();
    t.SetLocalEulerAngles(t.localEulerAngles() + speed * world().time().deltaTime);
}

}  // namespace qw::game
