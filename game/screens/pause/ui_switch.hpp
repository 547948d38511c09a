#pragma once
// UISwitch: a two-state toggle button (the pause screen's music and sound switches). A click
// plays the switch's sound, flips it and raises EventChange with the new state; SetOn sets the
// state quietly. The on and off images are shown one at a time, and the one shown takes the
// button's pressed tint.
#include "engine/audio/audio_clip.hpp"
#include "engine/core/component.hpp"
#include "engine/core/event.hpp"

namespace qw {
class Button;
class Image;
}  // namespace qw

namespace qw::game {

class UISwitch : public Component {
  public:
    Event<bool> EventChange;   // the state after a click
    AudioClipPtr audioClip;    // played on every click
    Button* button = nullptr;  // unset: the button on the switch's own object
    Image* imageOn = nullptr;
    Image* imageOff = nullptr;
    bool isOn = true;  // the state; its value at creation is the initial state

    void SetOn(bool on);
    void OnClick();

  protected:
    void OnCreate() override;
};

}  // namespace qw::game
