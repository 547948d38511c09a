/*
 * Defines the shared GameData pointer, null until a GameData is created.
 */
#include "game/content/game_data.hpp"

namespace qw::game {

GameData* GameData::Ins = nullptr;

}  // namespace qw::game
