#pragma once
// RecordingAudio: an Audio that plays nothing and records every call, keeping the mute and
// volume state like the real backend (tests of the game's sound behaviour).
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/audio.hpp"

namespace qw {

class Resources;

class RecordingAudio final : public Audio {
  public:
    // With resources, Load finds files like the real backend (missing files are errors);
    // without, Load makes a clip for any safe path.
    explicit RecordingAudio(const Resources* resources = nullptr) : resources_(resources) {}

    enum class CallKind { PlayMusic, StopMusic, PlayOneShot, StartSound, StopSound };
    struct Call {
        CallKind kind;
        std::string clip;  // resource path; empty for a null clip or a stop
        float volume = 1;
        bool loop = false;
        bool audible = true;  // false when the channel was muted at the call
        SoundId id = 0;
        float startSeconds = 0;
    };

    const std::vector<Call>& calls() const { return calls_; }
    void ClearCalls() { calls_.clear(); }
    // The clip paths of the one-shots that were started on an unmuted channel, in order.
    std::vector<std::string> AudibleOneShots() const;
    const AudioClipPtr& music() const { return music_; }
    bool musicLoops() const { return musicLoop_; }

    AudioClipPtr Load(std::string_view path) override;

    void PlayMusic(const AudioClipPtr& clip, bool loop = true) override;
    void StopMusic() override;
    bool IsMusicPlaying() const override { return music_ != nullptr; }
    void SetMusicMuted(bool muted) override { musicMuted_ = muted; }
    bool IsMusicMuted() const override { return musicMuted_; }
    void SetMusicVolume(float volume) override;
    float musicVolume() const override { return musicVolume_; }

    void PlayOneShot(const AudioClipPtr& clip, float volume = 1) override;
    SoundId StartSound(const AudioClipPtr& clip, SoundOptions options = {}) override;
    void StopSound(SoundId id) override;
    bool IsSoundPlaying(SoundId id) const override { return sounds_.count(id) != 0; }
    void SetSoundMuted(bool muted) override { soundMuted_ = muted; }
    bool IsSoundMuted() const override { return soundMuted_; }
    void SetSoundVolume(float volume) override;
    float soundVolume() const override { return soundVolume_; }

    void SetPaused(bool paused) override { paused_ = paused; }
    bool IsPaused() const override { return paused_; }

  private:
    const Resources* resources_;
    std::map<std::string, AudioClipPtr, std::less<>> cache_;
    std::vector<Call> calls_;
    AudioClipPtr music_;
    bool musicLoop_ = false;
    bool musicMuted_ = false;
    bool soundMuted_ = false;
    bool paused_ = false;
    float musicVolume_ = 1;
    float soundVolume_ = 1;
    std::set<SoundId> sounds_;
    SoundId nextId_ = 0;
};

}  // namespace qw
