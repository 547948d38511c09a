/*
 * Keeps the state an audio backend would have and appends an entry to calls_ for the plays, starts
 * and stops it accepts. No time passes here: music and started sounds count as playing until they
 * are stopped, even when they do not loop.
 */
#include "engine/audio/recording_audio.hpp"

#include <algorithm>

#include "engine/assets/resources.hpp"
#include "engine/audio/audio_file.hpp"
#include "engine/core/log.hpp"

namespace qw {

std::vector<std::string> RecordingAudio::AudibleOneShots() const {
    std::vector<std::string> out;
    for (const auto& c : calls_)
        if (c.kind == CallKind::PlayOneShot && c.audible) out.push_back(c.clip);
    return out;
}

AudioClipPtr RecordingAudio::Load(std::string_view path) {
    // A null clip found here is a load that failed before; returning it keeps the error from being
    // logged again.
    auto it = cache_.find(path);
    if (it != cache_.end()) return it->second;
    AudioClipPtr clip;
    if (resources_) {
        if (auto file = FindAudioFile(*resources_, path))
            clip = std::make_shared<AudioClip>(AudioClip{std::string(path), *file});
    } else if (Resources::IsSafePath(path)) {
        clip = std::make_shared<AudioClip>(AudioClip{std::string(path), {}});
    } else {
        Log::Error("audio clip '" + std::string(path) + "': refused path");
    }
    cache_.emplace(std::string(path), clip);
    return clip;
}

void RecordingAudio::PlayMusic(const AudioClipPtr& clip, bool loop) {
    if (!clip) return;
    music_ = clip;
    musicLoop_ = loop;
    // Volume and audibility are those at the moment of the call; a later mute or volume change
    // does not alter the entry.
    calls_.push_back({CallKind::PlayMusic, clip->path, musicVolume_, loop, !musicMuted_, 0, 0});
}

void RecordingAudio::StopMusic() {
    music_.reset();
    calls_.push_back({CallKind::StopMusic, {}, 1, false, true, 0, 0});
}

void RecordingAudio::SetMusicVolume(float volume) {
    musicVolume_ = std::clamp(volume, 0.f, 1.f);
}

void RecordingAudio::PlayOneShot(const AudioClipPtr& clip, float volume) {
    if (!clip) return;
    // The clip's own volume is recorded, clamped but not multiplied by the channel's: 1.5 is
    // stored as 1 even when soundVolume_ is 0.5.
    calls_.push_back(
        {CallKind::PlayOneShot, clip->path, std::clamp(volume, 0.f, 1.f), false, !soundMuted_});
}

SoundId RecordingAudio::StartSound(const AudioClipPtr& clip, SoundOptions options) {
    if (!clip) return 0;
    // Incremented before use, so the first id is 1 and 0 stays free to mean that nothing was
    // started.
    const SoundId id = ++nextId_;
    sounds_.insert(id);
    calls_.push_back({CallKind::StartSound, clip->path, std::clamp(options.volume, 0.f, 1.f),
                      options.loop, !soundMuted_, id, options.startSeconds});
    return id;
}

void RecordingAudio::StopSound(SoundId id) {
    // Stopping the same id twice records one stop, since the first call removed it from the set.
    if (sounds_.erase(id) == 0) return;
    calls_.push_back({CallKind::StopSound, {}, 1, false, true, id, 0});
}

void RecordingAudio::SetSoundVolume(float volume) {
    soundVolume_ = std::clamp(volume, 0.f, 1.f);
}

}  // namespace qw
