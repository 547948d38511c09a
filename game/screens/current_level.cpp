/*
 * Asks the in-level screen for its level and gives nullptr when there is no such screen.
 */
#include "game/screens/current_level.hpp"

#include "game/level/level.hpp"
#include "game/screens/in_level/ui_game_panel.hpp"
#include "game/screens/ui_manager.hpp"

namespace qw::game {

Level* CurrentLevel() {
    UIGamePanel* game = UIManager::Get<UIGamePanel>();
    return game ? game->level.get() : nullptr;
}

}  // namespace qw::game
