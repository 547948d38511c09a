#pragma once
// The time's-up screen, shown when the level clock has run out.
#include "game/screens/base_panel.hpp"

namespace qw {
class Button;
}

namespace qw::game {

class UITimesUpPanel : public BasePanel {
  public:
    Button* buttonClose = nullptr;  // give up the level
};

}  // namespace qw::game
