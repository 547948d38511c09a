#pragma once
// The level list of one chapter.
#include "game/screens/base_panel.hpp"

namespace qw::game {

class UILevelListPanel : public BasePanel {};

}  // namespace qw::game
