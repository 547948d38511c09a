#pragma once
// The in-level screen, laid over the two pictures while a level is played: the hint and pause
// buttons. It acts on the level the game manager hands it when the level is loaded.
#include "engine/core/object.hpp"
#include "game/screens/base_panel.hpp"

namespace qw {
class Button;
}

namespace qw::game {

class Level;

class UIGamePanel : public BasePanel {
  public:
    // The hint picture on chapter 1, level 1 (the tutorial level): picture B.
    static constexpr int kTutorialHintPicture = 2;
    // Elsewhere either picture, at random.
    static constexpr int kAnyHintPicture = 0;

    Button* buttonHint = nullptr;
    Button* buttonPause = nullptr;
    Handle<Level> level;  // the level being played; none between levels

    // A hint on the level when it can show one.
    void ButtonHintOnClick();
    // Opens the pause screen, which pauses the level itself.
    void ButtonPauseOnClick();

  protected:
    void OnFirstFrame() override;
};

}  // namespace qw::game
