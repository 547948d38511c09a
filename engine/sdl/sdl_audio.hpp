#pragma once
// SdlAudio: the Audio channels on SDL_mixer. Music is streamed from its file; effects are
// decoded once into memory and mixed on as many mixer channels as there are overlapping
// sounds. Works on any SDL audio driver, including the dummy driver of headless runs.
//
// SDL_mixer is a process-wide library: keep at most one SdlAudio alive at a time.
#include <memory>
#include <string_view>

#include "engine/audio/audio.hpp"

namespace qw {

class Resources;

class SdlAudio final : public Audio {
  public:
    // Opens the default audio device. When no device can be opened the error is logged
    // once and the object stays usable: clips load (their files are found) and play nothing.
    explicit SdlAudio(const Resources& resources);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool deviceOpen() const;

    AudioClipPtr Load(std::string_view path) override;

    void PlayMusic(const AudioClipPtr& clip, bool loop = true) override;
    void StopMusic() override;
    bool IsMusicPlaying() const override;
    void SetMusicMuted(bool muted) override;
    bool IsMusicMuted() const override;
    void SetMusicVolume(float volume) override;
    float musicVolume() const override;

    void PlayOneShot(const AudioClipPtr& clip, float volume = 1) override;
    // A looping sound started at an offset repeats the part after the offset.
    SoundId StartSound(const AudioClipPtr& clip, SoundOptions options = {}) override;
    void StopSound(SoundId id) override;
    bool IsSoundPlaying(SoundId id) const override;
    void SetSoundMuted(bool muted) override;
    bool IsSoundMuted() const override;
    void SetSoundVolume(float volume) override;
    float soundVolume() const override;

    void SetPaused(bool paused) override;
    bool IsPaused() const override;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace qw
