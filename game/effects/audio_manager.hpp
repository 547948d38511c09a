#pragma once
// The game's two audio channels: music and sound effects. It follows the player's music and
// sound settings by muting the matching channel and plays every effect as an overlapping
// one-shot.
#include "engine/audio/audio_clip.hpp"
#include "engine/core/component.hpp"

namespace qw {
class AudioSource;
}

namespace qw::game {

class AudioManager : public Component {
  public:
    static AudioManager* ins;  // set when the object is created

    AudioSource* sourceMusic = nullptr;
    AudioSource* sourceSound = nullptr;
    AudioClipPtr clipTap;  // default button click

    // Starts clip as a one-shot on the effects channel (silent while sound is off).
    void PlaySound(const AudioClipPtr& clip);

    void Ins_EventSound();
    void Ins_EventMusic();

  protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;
};

}  // namespace qw::game
