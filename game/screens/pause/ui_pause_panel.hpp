#pragma once
// The pause screen over a level: the level clock stands still while it is up. It offers
// resume, the music and sound switches, rate us, and home: straight to the level list while
// the level has barely begun (nothing found, at most kFreeLeaveSeconds played), otherwise
// through the quit confirmation, which costs a life. A hidden five-tap area advances the
// completed chapter by one.
#include "game/screens/base_panel.hpp"

namespace qw {
class Button;
}

namespace qw::game {

class TapTap;
class UISwitch;

class UIPausePanel : public BasePanel {
  public:
    // Leaving a level costs nothing until a difference is found or this much time is played.
    static constexpr float kFreeLeaveSeconds = 8;

    UISwitch* swSound = nullptr;
    UISwitch* swMusic = nullptr;
    Button* buttonPlay = nullptr;
    Button* buttonHome = nullptr;
    Button* buttonRateUS = nullptr;  // may be absent
    TapTap* tap = nullptr;

    void ButtonPlayOnClick();
    void ButtonHomeOnClick();
    void ButtonRateUSOnClick();
    void SwMusic_EventChange(bool ison);
    void SwSound_EventChange(bool ison);
    void Tap_EventTap();

  protected:
    void OnFirstFrame() override;
    void OnShow() override;
};

}  // namespace qw::game
