#pragma once
// The confirmation before leaving a level under way.
#include "game/screens/base_panel.hpp"

namespace qw::game {

class UIQuitPanel : public BasePanel {};

}  // namespace qw::game
