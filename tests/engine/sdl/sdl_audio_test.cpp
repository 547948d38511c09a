// SdlAudio on SDL's dummy audio driver: the mixer really runs, so the tests read the mixer's
// own state (playing channels, volumes, music position).
#include "engine/sdl/sdl_audio.hpp"

#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/assets/resources.hpp"
#include "engine/core/log.hpp"
#include "tests/support/media_fixtures.hpp"

namespace qw {
namespace {

class SdlAudioTest : public ::testing::Test {
  protected:
    // The driver is chosen before SdlAudio opens the device; the final 0 keeps a value already set
    // in the environment. The clip lengths matter to the tests: 5 seconds outlasts the checks on a
    // one-shot, and 20 leaves room to seek to 8.
    void SetUp() override {
        ::setenv("SDL_AUDIODRIVER", "dummy", 0);
        test::WriteWav(dir.File("sound/find.wav"), 5.0);
        test::WriteWav(dir.File("music/theme.wav"), 20.0);
        resources = std::make_unique<Resources>(std::vector<std::string>{dir.path()});
        audio = std::make_unique<SdlAudio>(*resources);
        ASSERT_TRUE(audio->deviceOpen());
        find = audio->Load("sound/find");
        theme = audio->Load("music/theme");
        ASSERT_TRUE(find && theme);
    }

    static int PlayingChannels() { return Mix_Playing(-1); }
    // Volume of the first channel that is playing, -1 when none plays.
    static int FirstPlayingChannelVolume() {
        // Passing -1 asks for the number of channels without changing it, and in Mix_Volume it
        // reads the volume without setting it.
        const int n = Mix_AllocateChannels(-1);
        for (int i = 0; i < n; ++i)
            if (Mix_Playing(i)) return Mix_Volume(i, -1);
        return -1;
    }

    // Members are destroyed in reverse order, so the audio goes before the Resources it was built
    // on, and the folder goes last.
    test::TempFolder dir;
    std::unique_ptr<Resources> resources;
    std::unique_ptr<SdlAudio> audio;
    AudioClipPtr find, theme;
};

struct MuteCase {
    const char* name;
    bool musicMutedBefore, soundMutedBefore;  // before music and a one-shot start
    bool musicMutedAfter, soundMutedAfter;    // set while they play
    int musicVolume, shotVolume;              // mixer volumes expected (128 = full)
};

TEST_F(SdlAudioTest, MutingSilencesWhatPlaysWithoutStoppingIt) {
    // Half volume is 0.5 x 128 = 64 for music, and a one-shot at full volume is 128. The cases
    // that start muted check that the sound was really started and only silenced, since unmuting
    // brings back its volume.
    const MuteCase cases[] = {
        {"nothing muted", false, false, false, false, 64, 128},
        {"music muted while playing", false, false, true, false, 0, 128},
        {"sound muted while a one-shot plays", false, false, false, true, 64, 0},
        {"one-shot started on a muted channel", false, true, false, true, 64, 0},
        {"sound unmuted after a muted start", false, true, false, false, 64, 128},
        {"music unmuted after a muted start", true, false, false, false, 64, 128},
        {"both muted", false, false, true, true, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Ends the one-shot of the previous case, which would otherwise still play and make the
        // channel count 2.
        Mix_HaltChannel(-1);
        audio->SetMusicVolume(0.5f);
        audio->SetMusicMuted(c.musicMutedBefore);
        audio->SetSoundMuted(c.soundMutedBefore);
        audio->PlayMusic(theme);
        audio->PlayOneShot(find);
        audio->SetMusicMuted(c.musicMutedAfter);
        audio->SetSoundMuted(c.soundMutedAfter);

        EXPECT_EQ(audio->IsMusicMuted(), c.musicMutedAfter);
        EXPECT_EQ(audio->IsSoundMuted(), c.soundMutedAfter);
        EXPECT_EQ(Mix_PlayingMusic(), 1);
        // SDL_mixer counts paused music as playing, so the check above alone would not notice a
        // mute that pauses.
        EXPECT_EQ(Mix_PausedMusic(), 0);
        EXPECT_EQ(Mix_VolumeMusic(-1), c.musicVolume);
        EXPECT_EQ(PlayingChannels(), 1);
        EXPECT_EQ(FirstPlayingChannelVolume(), c.shotVolume);
    }
}

TEST_F(SdlAudioTest, MusicKeepsItsPlaceWhileMuted) {
    audio->PlayMusic(theme);
    ASSERT_EQ(Mix_SetMusicPosition(8.0), 0);
    const double before = Mix_GetMusicPosition(nullptr);
    // The track has only just started, so a position beyond 4 seconds shows that the seek took
    // effect.
    ASSERT_GT(before, 4.0);

    audio->SetMusicMuted(true);
    EXPECT_TRUE(audio->IsMusicPlaying());
    audio->SetMusicMuted(false);

    EXPECT_TRUE(audio->IsMusicPlaying());
    // A mute that stopped and restarted the track would put the position back near 0.
    EXPECT_GE(Mix_GetMusicPosition(nullptr), before);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME);
}

TEST_F(SdlAudioTest, OneShotsOverlapBeyondTheInitialChannels) {
    for (int i = 0; i < 40; ++i) audio->PlayOneShot(find, 0.25f);
    // All 40 must sound at once: none is dropped or cuts off another for want of a channel.
    EXPECT_EQ(PlayingChannels(), 40);
    // 0.25 x 128 = 32.
    EXPECT_EQ(FirstPlayingChannelVolume(), 32);
}

TEST_F(SdlAudioTest, StoppableSoundsStopOnlyThemselves) {
    const SoundId a = audio->StartSound(find);
    // Starts 2.5 seconds into the 5-second clip, so it is still playing when the checks below run.
    const SoundId b = audio->StartSound(find, SoundOptions{2.5f, 1, false});
    audio->PlayOneShot(find);
    // 0 is the id that stands for no sound, as the start past the clip's end shows below.
    ASSERT_NE(a, 0u);
    ASSERT_NE(b, 0u);
    EXPECT_NE(a, b);
    EXPECT_EQ(PlayingChannels(), 3);

    audio->StopSound(a);
    EXPECT_FALSE(audio->IsSoundPlaying(a));
    EXPECT_TRUE(audio->IsSoundPlaying(b));
    EXPECT_EQ(PlayingChannels(), 2);
    audio->StopSound(a);  // already stopped: nothing else stops
    EXPECT_EQ(PlayingChannels(), 2);

    // Starting past the clip's end plays nothing.
    EXPECT_EQ(audio->StartSound(find, SoundOptions{6.f, 1, false}), 0u);
    EXPECT_EQ(PlayingChannels(), 2);
}

TEST_F(SdlAudioTest, StopMusicEndsTheTrack) {
    audio->PlayMusic(theme, false);
    EXPECT_TRUE(audio->IsMusicPlaying());
    audio->StopMusic();
    EXPECT_FALSE(audio->IsMusicPlaying());
    EXPECT_EQ(Mix_PlayingMusic(), 0);
}

TEST_F(SdlAudioTest, MissingOrDamagedClipsAreReportedOnceAndPlayNothing) {
    // The file exists but cannot be decoded, unlike the missing one, which is never written.
    test::WriteText(dir.File("sound/broken.wav"), "RIFF not really a wave file");
    struct Case {
        const char* path;
        const char* errorFragment;
    } cases[] = {
        {"sound/missing", "sound/missing.wav"},
        {"sound/broken", "sound/broken.wav"},
        {"../outside", "refused"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // A fresh capture for each path, so the single error expected after two Loads belongs to
        // this path alone.
        LogCapture log;
        EXPECT_EQ(audio->Load(c.path), nullptr);
        EXPECT_EQ(audio->Load(c.path), nullptr);
        ASSERT_EQ(log.errors().size(), 1u);
        EXPECT_TRUE(log.HasError(c.errorFragment)) << log.errors()[0];

        audio->PlayOneShot(nullptr);
        // A clip built by hand around the failed path, with no file: playing it must neither sound
        // nor add a second error.
        audio->PlayOneShot(std::make_shared<AudioClip>(AudioClip{c.path, {}}));
        audio->PlayMusic(nullptr);
        EXPECT_EQ(audio->StartSound(nullptr), 0u);
        EXPECT_EQ(PlayingChannels(), 0);
        EXPECT_EQ(Mix_PlayingMusic(), 0);
        EXPECT_EQ(log.errors().size(), 1u);
    }
}

// A header that promises samples the file does not have: it opens, and there is nothing to play.
TEST_F(SdlAudioTest, AWaveWithoutSamplesIsReportedWithItsFileAndPlaysNothing) {
    // The explicit length of 44 is needed because the literal contains zero bytes, and a
    // std::string made from the pointer alone would stop at the first.
    std::string header(
        "RIFF\x88\0\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x40\x1f\0\0\x80\x3e\0\0"
        "\x02\0\x10\0data\x64\0\0\0",
        44);
    const std::string file = dir.File("sound/empty.wav");
    test::WriteText(file, header);
    LogCapture log;
    const AudioClipPtr empty = audio->Load("sound/empty");
    // Load succeeds here; this clip gives a pointer and not the null of a missing or damaged file.
    ASSERT_NE(empty, nullptr);
    audio->PlayOneShot(empty);
    EXPECT_EQ(audio->StartSound(empty), 0u);
    EXPECT_EQ(PlayingChannels(), 0);
    // One error for the load and both attempts to play, so the second attempt does not repeat it.
    ASSERT_EQ(log.errors().size(), 1u);
    EXPECT_EQ(log.errors()[0], "audio clip 'sound/empty': '" + file +
                                   "' holds no sound: it has no samples after its header");
}

TEST_F(SdlAudioTest, LoadCachesByPath) {
    // Compares pointers: the same path must give back the very clip that SetUp loaded, not an
    // equal one.
    EXPECT_EQ(audio->Load("sound/find"), find);
    EXPECT_NE(find->file.find("sound/find.wav"), std::string::npos);
}

}  // namespace
}  // namespace qw
