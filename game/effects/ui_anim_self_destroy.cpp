/*
 * Asks the world to destroy its own object after the configured delay.
 */
#include "game/effects/ui_anim_self_destroy.hpp"

#include "engine/core/world.hpp"

namespace qw::game {

void SelfDestroy::Destroy() {
    world().Destroy(&gameObject(), delay);
}

}  // namespace qw::game
