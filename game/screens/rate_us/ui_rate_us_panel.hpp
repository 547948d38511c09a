#pragma once
// The screen that asks the player to rate the game.
#include "game/screens/base_panel.hpp"

namespace qw::game {

class UIRateUsPanel : public BasePanel {};

}  // namespace qw::game
