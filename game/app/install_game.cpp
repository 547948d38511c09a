// The game's entry into the executable: its scenes, its content components and its
// automation commands.
#include "engine/assets/resources.hpp"
#include "engine/automation/automation_registry.hpp"
#include "engine/core/world.hpp"
#include "game/app/boot_scene.hpp"
#include "game/app/game_automation.hpp"
#include "game/app/launcher.hpp"
#include "game/app/main_scene.hpp"
#include "game/content/content_components.hpp"

namespace qw::game {

int InstallGame(World& world) {
    world.RegisterScene(kBootSceneIndex, BuildBootScene);
    world.RegisterScene(kMainSceneIndex, BuildMainScene);
    if (Resources* resources = world.service<Resources>())
        RegisterContentComponents(resources->components());
    if (auto* registry = world.service<AutomationRegistry>()) RegisterGameAutomation(*registry);
    return kBootSceneIndex;
}

}  // namespace qw::game
