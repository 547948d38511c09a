/*
 * Plays music and sounds through SDL_mixer. Impl keeps a table from clip path to its loaded forms,
 * filled on demand: Load decides whether a path gives a clip, ChunkFor decodes it whole for
 * sounds, and MusicFor opens it as music. Start puts a sound on a channel, and ChannelOf finds it
 * again by its id. The channels vector matches the mixer's channels index for index, so both must
 * grow together. Without an open device nothing plays, but volumes, mutes and the pause flag are
 * still remembered.
 */
#include "engine/sdl/sdl_audio.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/resources.hpp"
#include "engine/audio/audio_file.hpp"
#include "engine/core/log.hpp"

namespace qw {

namespace {

constexpr int kInitialChannels = 16;

// Maps 0..1 onto the mixer's 0..128, rounded to the nearest step: 0.5 gives 64 and 0.3 gives 38.
// Values outside the range are clamped first.
int MixVolume(float v) {
    return static_cast<int>(std::lround(std::clamp(v, 0.f, 1.f) * MIX_MAX_VOLUME));
}

}  // namespace

struct SdlAudio::Impl {
    struct Entry {
        AudioClipPtr clip;  // nullptr: the path could not be loaded
        Mix_Chunk* chunk = nullptr;
        Mix_Music* music = nullptr;
        // The two failures are kept apart because a file may open as music and still not decode as
        // a sound. Each flag also stops further attempts, so the error is logged once.
        bool chunkFailed = false;
        bool musicFailed = false;
    };
    struct Channel {
        float volume = 1;                // the sound's own volume, 0..1
        SoundId id = 0;                  // the stoppable sound on it; 0 for a one-shot
        Mix_Chunk* partChunk = nullptr;  // view into a clip for sounds started at an offset
    };

    const Resources& resources;
    bool open = false;
    bool initedSubsystem = false;
    // Map nodes do not move when others are inserted, so an Entry pointer stays valid across later
    // loads. std::less<> allows lookups by string_view without building a string.
    std::map<std::string, Entry, std::less<>> entries;
    std::vector<Channel> channels;
    Mix_Music* currentMusic = nullptr;
    bool musicMuted = false;
    bool soundMuted = false;
    bool paused = false;
    float musicVolume = 1;
    float soundVolume = 1;
    SoundId nextId = 0;

    explicit Impl(const Resources& r) : resources(r) {}

    // Load adds an entry even for a path that fails, so the second lookup finds one. An entry
    // without a clip is reported as nullptr, like a null clip.
    Entry* EntryFor(const AudioClipPtr& clip, SdlAudio& self) {
        if (!clip) return nullptr;
        auto it = entries.find(clip->path);
        if (it == entries.end()) {
            self.Load(clip->path);
            it = entries.find(clip->path);
        }
        return it != entries.end() && it->second.clip ? &it->second : nullptr;
    }

    // Decodes on first use and keeps the chunk until the destructor, so later sounds of the same
    // clip start without touching the file. The entry owns the chunk; callers must not free it.
    Mix_Chunk* ChunkFor(const AudioClipPtr& clip, SdlAudio& self) {
        if (!open) return nullptr;
        Entry* e = EntryFor(clip, self);
        if (!e || e->chunkFailed) return nullptr;
        if (!e->chunk) {
            e->chunk = Mix_LoadWAV(e->clip->file.c_str());
            if (!e->chunk) {
                e->chunkFailed = true;
                Log::Error("audio clip '" + e->clip->path + "': cannot decode '" + e->clip->file +
                           "': " + Mix_GetError());
            } else if (e->chunk->alen == 0) {
                // A file with a header and no samples decodes to an empty chunk, which the
                // mixer refuses to play.
                Mix_FreeChunk(e->chunk);
                e->chunk = nullptr;
                e->chunkFailed = true;
                Log::Error("audio clip '" + e->clip->path + "': '" + e->clip->file +
                           "' holds no sound: it has no samples after its header");
            }
        }
        return e->chunk;
    }

    Mix_Music* MusicFor(const AudioClipPtr& clip, SdlAudio& self) {
        if (!open) return nullptr;
        Entry* e = EntryFor(clip, self);
        if (!e || e->musicFailed) return nullptr;
        if (!e->music) {
            e->music = Mix_LoadMUS(e->clip->file.c_str());
            if (!e->music) {
                e->musicFailed = true;
                Log::Error("audio clip '" + e->clip->path + "': cannot decode '" + e->clip->file +
                           "' as music: " + Mix_GetError());
            }
        }
        return e->music;
    }

    // The overall volume and the sound's own are multiplied: 0.5 and 0.5 give 0.25, which is 32 of
    // 128. Muting overrides both without losing either.
    int ChannelVolume(const Channel& c) const {
        return soundMuted ? 0 : MixVolume(soundVolume * c.volume);
    }

    // Also reaches sounds already playing, so a change of mute or volume is heard at once.
    void ApplySoundVolumes() {
        for (std::size_t i = 0; i < channels.size(); ++i)
            Mix_Volume(static_cast<int>(i), ChannelVolume(channels[i]));
    }

    void ApplyMusicVolume() const { Mix_VolumeMusic(musicMuted ? 0 : MixVolume(musicVolume)); }

    // A channel that plays nothing, growing the mixer's channel count when all are busy.
    int FreeChannel() {
        // A paused channel still counts as playing for the mixer, so a paused sound does not lose
        // its place to a new one.
        for (std::size_t i = 0; i < channels.size(); ++i)
            if (!Mix_Playing(static_cast<int>(i))) return static_cast<int>(i);
        const std::size_t old = channels.size();
        // Doubles the count, at least to 8: with 16 busy channels it asks for 32 and returns index
        // 16, the first new one. If the mixer grants no more than before, the result is -1.
        const int grown = Mix_AllocateChannels(static_cast<int>(std::max<std::size_t>(old * 2, 8)));
        channels.resize(static_cast<std::size_t>(grown));
        return old < channels.size() ? static_cast<int>(old) : -1;
    }

    // Starts chunk on a free channel with its volume set before the first sample is mixed.
    int Start(Mix_Chunk* chunk, float volume, SoundId id, Mix_Chunk* part, bool loop) {
        // Start takes ownership of part on every path: it is freed here when no channel is free,
        // else kept on the channel until that channel is reused or the destructor runs.
        const int ch = FreeChannel();
        if (ch < 0) {
            if (part) Mix_FreeChunk(part);
            return -1;
        }
        Channel& c = channels[static_cast<std::size_t>(ch)];
        // The previous sound on this channel has finished, so its view can go.
        if (c.partChunk) Mix_FreeChunk(c.partChunk);
        c = Channel{std::clamp(volume, 0.f, 1.f), id, part};
        Mix_Volume(ch, ChannelVolume(c));
        // For channels the last argument counts repeats, so 0 plays once and -1 repeats without
        // end.
        if (Mix_PlayChannel(ch, part ? part : chunk, loop ? -1 : 0) < 0) {
            Log::Error(std::string("audio: cannot play a sound: ") + Mix_GetError());
            c.id = 0;
            return -1;
        }
        // A sound started during a pause is held on its channel until SetPaused(false) resumes it.
        if (paused) Mix_Pause(ch);
        return ch;
    }

    // Id 0 is shared by all one-shots and so names none of them. A finished sound leaves its id on
    // the channel, which is why the mixer is asked as well.
    int ChannelOf(SoundId id) const {
        if (id == 0) return -1;
        for (std::size_t i = 0; i < channels.size(); ++i)
            if (channels[i].id == id && Mix_Playing(static_cast<int>(i)))
                return static_cast<int>(i);
        return -1;
    }
};

// Each failure returns early with open still false, which leaves a silent but usable object. The
// two flags tell the destructor how far the start got.
SdlAudio::SdlAudio(const Resources& resources) : impl_(std::make_unique<Impl>(resources)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Error(std::string("audio: cannot start SDL audio: ") + SDL_GetError());
        return;
    }
    impl_->initedSubsystem = true;
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Error(std::string("audio: cannot open the audio device: ") + Mix_GetError());
        return;
    }
    impl_->open = true;
    // Sized by the number the mixer really allocated, so the indexes match from the start.
    impl_->channels.resize(static_cast<std::size_t>(Mix_AllocateChannels(kInitialChannels)));
    impl_->ApplySoundVolumes();
    impl_->ApplyMusicVolume();
}

SdlAudio::~SdlAudio() {
    if (impl_->open) {
        // Playback stops before anything is freed, as the mixer reads the chunks from its audio
        // thread. Views go before the chunks whose samples they point into, and the device closes
        // last.
        Mix_HaltMusic();
        Mix_HaltChannel(-1);
        for (auto& c : impl_->channels)
            if (c.partChunk) Mix_FreeChunk(c.partChunk);
        for (auto& [path, e] : impl_->entries) {
            if (e.chunk) Mix_FreeChunk(e.chunk);
            if (e.music) Mix_FreeMusic(e.music);
        }
        Mix_CloseAudio();
    }
    if (impl_->initedSubsystem) {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

bool SdlAudio::deviceOpen() const {
    return impl_->open;
}

// The result is stored whether or not it worked, so a missing or damaged file gives nullptr on
// later calls without another search. With no device open, a file that is found is accepted
// without the decoding test.
AudioClipPtr SdlAudio::Load(std::string_view path) {
    auto it = impl_->entries.find(path);
    if (it != impl_->entries.end()) return it->second.clip;
    Impl::Entry entry;
    if (auto file = FindAudioFile(impl_->resources, path)) {
        bool decodable = true;
        if (impl_->open) {
            // Opening the file as music reads its header: enough to reject a damaged file
            // without decoding all of it.
            Mix_Music* probe = Mix_LoadMUS(file->c_str());
            if (probe) {
                Mix_FreeMusic(probe);
            } else {
                decodable = false;
                Log::Error("audio clip '" + std::string(path) + "': cannot decode '" + *file +
                           "': " + Mix_GetError());
            }
        }
        if (decodable)
            entry.clip = std::make_shared<AudioClip>(AudioClip{std::string(path), *file});
    }
    AudioClipPtr clip = entry.clip;
    impl_->entries.emplace(std::string(path), std::move(entry));
    return clip;
}

void SdlAudio::PlayMusic(const AudioClipPtr& clip, bool loop) {
    Mix_Music* music = impl_->MusicFor(clip, *this);
    if (!music) return;
    impl_->ApplyMusicVolume();
    // For music the number counts plays, not repeats, so 1 plays once.
    if (Mix_PlayMusic(music, loop ? -1 : 1) != 0) {
        Log::Error("audio clip '" + clip->path + "': cannot play music: " + Mix_GetError());
        return;
    }
    if (impl_->paused) Mix_PauseMusic();
    impl_->currentMusic = music;
}

void SdlAudio::StopMusic() {
    if (!impl_->open) return;
    Mix_HaltMusic();
    impl_->currentMusic = nullptr;
}

bool SdlAudio::IsMusicPlaying() const {
    return impl_->open && Mix_PlayingMusic() != 0;
}

void SdlAudio::SetMusicMuted(bool muted) {
    // Muting only sets the volume to 0, so the music runs on and is further along when unmuted.
    impl_->musicMuted = muted;
    if (impl_->open) impl_->ApplyMusicVolume();
}

bool SdlAudio::IsMusicMuted() const {
    return impl_->musicMuted;
}

void SdlAudio::SetMusicVolume(float volume) {
    impl_->musicVolume = std::clamp(volume, 0.f, 1.f);
    if (impl_->open) impl_->ApplyMusicVolume();
}

float SdlAudio::musicVolume() const {
    return impl_->musicVolume;
}

void SdlAudio::PlayOneShot(const AudioClipPtr& clip, float volume) {
    if (Mix_Chunk* chunk = impl_->ChunkFor(clip, *this))
        impl_->Start(chunk, volume, 0, nullptr, false);
}

// Returns 0 when nothing was started: no usable clip, an offset at or past the end, or no channel.
// For an offset it plays a view that shares the decoded samples instead of copying them.
SoundId SdlAudio::StartSound(const AudioClipPtr& clip, SoundOptions options) {
    Mix_Chunk* chunk = impl_->ChunkFor(clip, *this);
    if (!chunk) return 0;
    Mix_Chunk* part = nullptr;
    if (options.startSeconds > 0) {
        int freq = 0, channels = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&freq, &format, &channels);
        // One frame is a sample for every channel. In 16-bit stereo it is 4 bytes, so 0.5 s at
        // 44100 Hz skips 22050 frames, or 88200 bytes. Rounding down to whole frames keeps the
        // view from starting inside a sample or on the wrong channel.
        const Uint32 frameBytes = static_cast<Uint32>(SDL_AUDIO_BITSIZE(format) / 8 * channels);
        const double frames = std::floor(static_cast<double>(options.startSeconds) * freq);
        const double offset = frames * frameBytes;
        // Compared as doubles before the cast, since a very large offset would not fit a Uint32.
        // It also guarantees that the view is not empty.
        if (frameBytes == 0 || offset >= static_cast<double>(chunk->alen)) return 0;
        const auto skip = static_cast<Uint32>(offset);
        part = Mix_QuickLoad_RAW(chunk->abuf + skip, chunk->alen - skip);
        if (!part) return 0;
    }
    const SoundId id = ++impl_->nextId;
    return impl_->Start(chunk, options.volume, id, part, options.loop) >= 0 ? id : 0;
}

// An unknown, finished or zero id gives no channel and is ignored. A view stays on the halted
// channel until Start reuses it.
void SdlAudio::StopSound(SoundId id) {
    const int ch = impl_->ChannelOf(id);
    if (ch >= 0) Mix_HaltChannel(ch);
}

bool SdlAudio::IsSoundPlaying(SoundId id) const {
    return impl_->ChannelOf(id) >= 0;
}

void SdlAudio::SetSoundMuted(bool muted) {
    impl_->soundMuted = muted;
    if (impl_->open) impl_->ApplySoundVolumes();
}

bool SdlAudio::IsSoundMuted() const {
    return impl_->soundMuted;
}

void SdlAudio::SetSoundVolume(float volume) {
    impl_->soundVolume = std::clamp(volume, 0.f, 1.f);
    if (impl_->open) impl_->ApplySoundVolumes();
}

float SdlAudio::soundVolume() const {
    return impl_->soundVolume;
}

void SdlAudio::SetPaused(bool paused) {
    // The flag is kept even without a device. When one is open, both music and all channels follow
    // it, and PlayMusic and Start read it for whatever begins later.
    if (impl_->paused == paused) return;
    impl_->paused = paused;
    if (!impl_->open) return;
    if (paused) {
        Mix_PauseMusic();
        Mix_Pause(-1);
    } else {
        Mix_ResumeMusic();
        Mix_Resume(-1);
    }
}

bool SdlAudio::IsPaused() const {
    return impl_->paused;
}

}  // namespace qw
