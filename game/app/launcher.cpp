#include "game/app/launcher.hpp"

#include "engine/core/world.hpp"

namespace qw::game {

Task Launcher::Boot() {
    co_await WaitSeconds(kBootWait);
    world().LoadScene(kMainSceneIndex);
}

}  // namespace qw::game
