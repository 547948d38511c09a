#pragma once
// The quit confirmation, reached from the pause screen's home once the level is under way:
// quitting costs a life (the lives-lost screen takes it); close and cancel go back to the
// level, running again.
#include "game/screens/base_panel.hpp"

namespace qw {
class Button;
}

namespace qw::game {

class UIQuitPanel : public BasePanel {
  public:
    Button* buttonClose = nullptr;
    Button* buttonCancel = nullptr;
    Button* buttonQuit = nullptr;

    void ButtonCloseOnClick();
    void ButtonCancelOnClick();
    void ButtonQuitOnClick();

  protected:
    void OnFirstFrame() override;
};

}  // namespace qw::game
