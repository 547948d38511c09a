#pragma once
// Audio: the world service with the game's two channels.
//
// The music channel plays one looping (or not) track at a time. The effects channel plays
// one-shots, which overlap freely, and stoppable sounds (a video's sound track). Muting a
// channel silences what is playing on it at once without stopping it: muted music keeps
// playing silently and keeps its place, and unmuting makes it audible where it stands.
// Whatever starts on a muted channel starts silently. Playing a null clip does nothing.
//
// Pausing holds both channels where they stand (a full-screen ad is up): the music and every
// sound stop and go on from the same place when the pause ends; whatever starts during the
// pause waits for its end. Pausing is separate from muting: the mute settings stay as they are.
#include <cstdint>
#include <string_view>

#include "engine/audio/audio_clip.hpp"

namespace qw {

// Identifies a sound started with StartSound; 0 is never used.
using SoundId = std::uint64_t;

struct SoundOptions {
    float startSeconds = 0;  // where in the clip to begin
    float volume = 1;        // 0..1, times the effects volume
    bool loop = false;
};

class Audio {
  public:
    virtual ~Audio() = default;

    // The clip at a resource path ("sound/find" finds sound/find.wav or sound/find.ogg),
    // loaded once and cached. A missing or undecodable file is reported once through the
    // error log, naming the path and file, and gives nullptr (later calls give nullptr too).
    virtual AudioClipPtr Load(std::string_view path) = 0;

    // --- music channel ---
    // Starts clip from its beginning, replacing the current music.
    virtual void PlayMusic(const AudioClipPtr& clip, bool loop = true) = 0;
    virtual void StopMusic() = 0;
    virtual bool IsMusicPlaying() const = 0;
    virtual void SetMusicMuted(bool muted) = 0;
    virtual bool IsMusicMuted() const = 0;
    virtual void SetMusicVolume(float volume) = 0;  // 0..1
    virtual float musicVolume() const = 0;

    // --- effects channel ---
    // Plays clip once; any number of one-shots may sound at the same time.
    virtual void PlayOneShot(const AudioClipPtr& clip, float volume = 1) = 0;
    // Starts a sound that can be stopped; 0 when nothing was started (null clip).
    virtual SoundId StartSound(const AudioClipPtr& clip, SoundOptions options = {}) = 0;
    // Stops a sound from StartSound; an id that has finished or is unknown is ignored.
    virtual void StopSound(SoundId id) = 0;
    virtual bool IsSoundPlaying(SoundId id) const = 0;
    virtual void SetSoundMuted(bool muted) = 0;
    virtual bool IsSoundMuted() const = 0;
    virtual void SetSoundVolume(float volume) = 0;  // 0..1
    virtual float soundVolume() const = 0;

    // --- both channels ---
    virtual void SetPaused(bool paused) = 0;
    virtual bool IsPaused() const = 0;
};

}  // namespace qw
