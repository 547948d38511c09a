#pragma once
// The lives-lost screen: comes up when the player gives up a level and takes the life as it
// comes up (each showing costs exactly one life, whatever showed it), plays the lives number
// from the old value to the new, and offers to replay the level or to leave it for the level
// list. Hidden only by its own buttons.
#include "game/screens/base_panel.hpp"

namespace qw {
class Button;
}

namespace qw::game {

class LiveLostAni;

class UILiveLostPanel : public BasePanel {
  public:
    Button* buttonReplay = nullptr;  // play the same level again
    Button* buttonClose = nullptr;   // leave the level for the level list; may be absent
    LiveLostAni* liveLostAni = nullptr;

    void ButtonCloseOnClick();
    void ButtonReplayOnClick();

  protected:
    void OnFirstFrame() override;
    void OnShow() override;
};

}  // namespace qw::game
