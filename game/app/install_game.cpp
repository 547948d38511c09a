// The game's entry into the executable: its scenes, its content components and its
// automation commands.
#include "engine/assets/resources.hpp"
#include "engine/automation/automation_registry.hpp"
#include "engine/core/world.hpp"
#include "game/app/boot_scene.hpp"
#include "game/app/game_automation.hpp"
#include "game/app/launcher.hpp"
#include "game/app/main_scene.hpp"
#include "game/content/book_outline.hpp"
#include "game/content/content_components.hpp"

namespace qw::game {

int InstallGame(World& world) {
    if (Resources* resources = world.service<Resources>()) {
        // Without its outline the book has no level to play: the game does not start (the
        // outline's error line names the file and the fault).
        if (!LoadBookOutline(*resources)) return -1;
        RegisterContentComponents(resources->components());
    }
    world.RegisterScene(kBootSceneIndex, BuildBootScene);
    world.RegisterScene(kMainSceneIndex, BuildMainScene);
    if (auto* registry = world.service<AutomationRegistry>()) RegisterGameAutomation(*registry);
    return kBootSceneIndex;
}

}  // namespace qw::game
