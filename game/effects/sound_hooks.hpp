#pragma once
// Small components that attach sounds to the UI: a click sound on a button, a sound each
// time an object is shown, a sound the first time it is shown.
#include "engine/audio/audio_clip.hpp"
#include "engine/core/component.hpp"

namespace qw {
class Button;
}

namespace qw::game {

class ButtonClickSound : public Component {
  public:
    AudioClipPtr clickSound;  // empty: the audio manager's default tap

  protected:
    void OnCreate() override;
};

// Puts a ButtonClickSound on button's object (playing clip, or the default tap when clip is
// empty) and returns the button, so a layout writes WithClickSound(RoundIconButton(...)).
Button* WithClickSound(Button* button, AudioClipPtr clip = {});

class PlaySoundOnEnable : public Component {
  public:
    AudioClipPtr clip;

  protected:
    void OnShow() override;
};

class PlaySoundOnStart : public Component {
  public:
    AudioClipPtr clip;

  protected:
    void OnFirstFrame() override;
};

}  // namespace qw::game
