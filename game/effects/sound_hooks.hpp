#pragma once
// Small components that attach sounds to the UI: a click sound on a button, a sound each
// time an object is shown, a sound the first time it is shown.
#include "engine/audio/audio_clip.hpp"
#include "engine/core/component.hpp"

namespace qw::game {

class ButtonClickSound : public Component {
  public:
    AudioClipPtr clickSound;  // empty: the audio manager's default tap

  protected:
    void OnCreate() override;
};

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
