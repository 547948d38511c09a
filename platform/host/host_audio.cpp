/*
 * Notes each clip started in a bounded history and then passes the call to the wrapped audio, with
 * the muted state read beforehand so that an entry tells whether it could be heard.
 */
#include "platform/host/host_audio.hpp"

namespace qw {

void HostAudio::Record(const AudioClipPtr& clip, const char* channel, bool muted) {
    // A null clip plays nothing, so nothing is heard or recorded.
    if (!clip) return;
    ++playedCount_;
    recent_.push_back({clip->path, channel, now_ ? now_() : 0, !muted});
    // With 64 kept, the 65th push drops the oldest entry; playedCount_ goes on to 65.
    if (recent_.size() > kKeptSounds) recent_.pop_front();
}

void HostAudio::PlayMusic(const AudioClipPtr& clip, bool loop) {
    Record(clip, "music", IsMusicMuted());
    if (clip) music_ = clip->path;
    audio_.PlayMusic(clip, loop);
}

void HostAudio::PlayOneShot(const AudioClipPtr& clip, float volume) {
    Record(clip, "sound", IsSoundMuted());
    audio_.PlayOneShot(clip, volume);
}

SoundId HostAudio::StartSound(const AudioClipPtr& clip, SoundOptions options) {
    Record(clip, "sound", IsSoundMuted());
    return audio_.StartSound(clip, options);
}

}  // namespace qw
