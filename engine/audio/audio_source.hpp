#pragma once
// AudioSource: a scene object's way into one of the world's Audio channels. The scene sets
// its clip, looping and whether it starts when shown; code plays one-shots through it and
// mutes it. Muting a source mutes its whole channel (the game has one source per channel).
// Without an Audio service in the world every call does nothing. The service must outlive
// the world (hiding the source on teardown stops its sound).
#include "engine/audio/audio.hpp"
#include "engine/core/component.hpp"

namespace qw {

enum class AudioChannel { Music, Sound };

class AudioSource : public Component {
  public:
    AudioChannel channel = AudioChannel::Sound;
    AudioClipPtr clip;
    bool loop = false;
    bool playOnShow = false;
    float volume = 1;  // of the source's own clip (music volume for the music channel)

    // Starts clip from its beginning (the music channel's track, or a stoppable sound).
    void Play();
    // Stops what Play started.
    void Stop();
    bool isPlaying() const;
    // Plays a clip once on the effects channel, overlapping anything playing.
    void PlayOneShot(const AudioClipPtr& oneShot, float oneShotVolume = 1);

    bool mute() const;
    void SetMute(bool muted);

  protected:
    void OnShow() override;
    void OnHide() override;

  private:
    Audio* audio() const;

    SoundId sound_ = 0;
    bool playingMusic_ = false;
    bool mute_ = false;  // kept when there is no Audio service
};

}  // namespace qw
