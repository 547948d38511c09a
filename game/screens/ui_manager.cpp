/*
 * Defines the registry pointer, null until a UIManager's OnCreate sets it.
 */
#include "game/screens/ui_manager.hpp"

namespace qw::game {

UIManager* UIManager::ins = nullptr;

}  // namespace qw::game
