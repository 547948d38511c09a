#pragma once
// The pause screen over a level.
#include "game/screens/base_panel.hpp"

namespace qw::game {

class UIPausePanel : public BasePanel {};

}  // namespace qw::game
