#pragma once
// The waiting screen in front of a rewarded ad that is still loading.
#include "game/screens/base_panel.hpp"

namespace qw::game {

class UIAdLoadingPanel : public BasePanel {};

}  // namespace qw::game
