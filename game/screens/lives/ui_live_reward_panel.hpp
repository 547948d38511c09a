#pragma once
// The offer to refill the lives.
#include "game/screens/base_panel.hpp"

namespace qw::game {

class UILiveRewardPanel : public BasePanel {};

}  // namespace qw::game
