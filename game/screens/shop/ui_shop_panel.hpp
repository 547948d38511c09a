#pragma once
// The coin shop.
#include "game/screens/base_panel.hpp"

namespace qw::game {

class UIShopPanel : public BasePanel {};

}  // namespace qw::game
