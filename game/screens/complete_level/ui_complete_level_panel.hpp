#pragma once
// The level-complete screen, shown when every difference of a level has been found.
#include "game/screens/base_panel.hpp"

namespace qw {
class Button;
}

namespace qw::game {

class UICompleteLevelPanel : public BasePanel {
  public:
    Button* buttonNext = nullptr;  // go on to the next level
};

}  // namespace qw::game
