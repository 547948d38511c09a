/*
 * Passes a source's calls on to the world's Audio service, looked up anew each time, and remembers
 * what this source started so that stopping or hiding it ends just that.
 */
#include "engine/audio/audio_source.hpp"

#include "engine/core/world.hpp"

namespace qw {

Audio* AudioSource::audio() const {
    return world().service<Audio>();
}

void AudioSource::Play() {
    Audio* a = audio();
    if (!a || !clip) return;
    if (channel == AudioChannel::Music) {
        // This sets the volume of the whole music channel, before the track starts so that it
        // begins at that level.
        a->SetMusicVolume(volume);
        a->PlayMusic(clip, loop);
        playingMusic_ = true;
    } else {
        // Playing again restarts the sound instead of layering a second one; the first time the id
        // is 0, which no sound has.
        a->StopSound(sound_);
        sound_ = a->StartSound(clip, SoundOptions{0, volume, loop});
    }
}

void AudioSource::Stop() {
    Audio* a = audio();
    if (!a) return;
    if (channel == AudioChannel::Music) {
        // A source that has not started music leaves the channel's track alone.
        if (playingMusic_) a->StopMusic();
        playingMusic_ = false;
    } else {
        a->StopSound(sound_);
        sound_ = 0;
    }
}

bool AudioSource::isPlaying() const {
    Audio* a = audio();
    if (!a) return false;
    if (channel == AudioChannel::Music) return playingMusic_ && a->IsMusicPlaying();
    return a->IsSoundPlaying(sound_);
}

void AudioSource::PlayOneShot(const AudioClipPtr& oneShot, float oneShotVolume) {
    if (Audio* a = audio()) a->PlayOneShot(oneShot, oneShotVolume);
}

bool AudioSource::mute() const {
    Audio* a = audio();
    if (!a) return mute_;
    return channel == AudioChannel::Music ? a->IsMusicMuted() : a->IsSoundMuted();
}

void AudioSource::SetMute(bool muted) {
    // Stored even when a service exists, though mute() then answers from the channel.
    mute_ = muted;
    Audio* a = audio();
    if (!a) return;
    if (channel == AudioChannel::Music) {
        a->SetMusicMuted(muted);
    } else {
        a->SetSoundMuted(muted);
    }
}

void AudioSource::OnShow() {
    if (playOnShow) Play();
}

void AudioSource::OnHide() {
    Stop();
}

}  // namespace qw
