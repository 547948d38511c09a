#pragma once
// The audio the host gives the world: the SDL_mixer channels, with a record of what was played
// (clip, channel, game time, whether it could be heard) and the channels' state for the
// automation dump.
#include <cstddef>
#include <deque>
#include <functional>
#include <string>

#include "engine/audio/audio.hpp"

namespace qw {

class HostAudio final : public Audio {
  public:
    // The sounds kept in the record; older ones are forgotten (their count is kept).
    static constexpr std::size_t kKeptSounds = 64;

    struct Played {
        std::string clip;     // resource path ("sound/find")
        std::string channel;  // "music" or "sound"
        double time = 0;      // game seconds when it started
        bool audible = true;  // false when its channel was muted at the start
    };

    // `now` gives the game time to stamp each sound with; `played` must outlive this object.
    HostAudio(Audio& played, std::function<double()> now) : audio_(played), now_(std::move(now)) {}

    // Oldest first: the last kKeptSounds clips started on either channel.
    const std::deque<Played>& recent() const { return recent_; }
    // Every clip started so far.
    std::size_t playedCount() const { return playedCount_; }
    // The resource path of the music playing, empty when none.
    std::string musicClip() const { return IsMusicPlaying() ? music_ : std::string(); }

    AudioClipPtr Load(std::string_view path) override { return audio_.Load(path); }

    void PlayMusic(const AudioClipPtr& clip, bool loop = true) override;
    void StopMusic() override { audio_.StopMusic(); }
    bool IsMusicPlaying() const override { return audio_.IsMusicPlaying(); }
    void SetMusicMuted(bool muted) override { audio_.SetMusicMuted(muted); }
    bool IsMusicMuted() const override { return audio_.IsMusicMuted(); }
    void SetMusicVolume(float volume) override { audio_.SetMusicVolume(volume); }
    float musicVolume() const override { return audio_.musicVolume(); }

    void PlayOneShot(const AudioClipPtr& clip, float volume = 1) override;
    SoundId StartSound(const AudioClipPtr& clip, SoundOptions options = {}) override;
    void StopSound(SoundId id) override { audio_.StopSound(id); }
    bool IsSoundPlaying(SoundId id) const override { return audio_.IsSoundPlaying(id); }
    void SetSoundMuted(bool muted) override { audio_.SetSoundMuted(muted); }
    bool IsSoundMuted() const override { return audio_.IsSoundMuted(); }
    void SetSoundVolume(float volume) override { audio_.SetSoundVolume(volume); }
    float soundVolume() const override { return audio_.soundVolume(); }

    void SetPaused(bool paused) override { audio_.SetPaused(paused); }
    bool IsPaused() const override { return audio_.IsPaused(); }

  private:
    void Record(const AudioClipPtr& clip, const char* channel, bool muted);

    Audio& audio_;
    std::function<double()> now_;
    std::deque<Played> recent_;
    std::size_t playedCount_ = 0;
    std::string music_;
};

}  // namespace qw
