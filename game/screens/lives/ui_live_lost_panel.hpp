#pragma once
// The screen that tells the player a life was lost.
#include "game/screens/base_panel.hpp"

namespace qw::game {

class UILiveLostPanel : public BasePanel {};

}  // namespace qw::game
