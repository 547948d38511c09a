// AudioSource routes a scene object's clip to the world's Audio channels; RecordingAudio
// stands in for the device and keeps the channel state.
#include "engine/audio/audio_source.hpp"

#include <gtest/gtest.h>

#include "engine/assets/resources.hpp"
#include "engine/audio/recording_audio.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "tests/support/media_fixtures.hpp"

namespace qw {
namespace {

using Kind = RecordingAudio::CallKind;

TEST(AudioSourceTest, MusicSourceStartsWhenShownAndFollowsItsChannelMute) {
    RecordingAudio audio;  // services outlive the world that uses them
    World world;
    world.SetService<Audio>(&audio);
    // Created hidden, so the fields below are set before the first show: SetActive(true) is what
    // makes playOnShow start the clip.
    GameObject* obj = world.CreateObject("music", nullptr, false);
    auto* src = obj->AddComponent<AudioSource>();
    src->channel = AudioChannel::Music;
    src->clip = audio.Load("music/theme");
    src->loop = true;
    src->playOnShow = true;

    obj->SetActive(true);
    ASSERT_EQ(audio.music(), src->clip);
    EXPECT_TRUE(audio.musicLoops());
    EXPECT_TRUE(src->isPlaying());

    // The mute goes to the service's Music flag, picked by src->channel, so the Sound flag stays
    // false.
    src->SetMute(true);
    EXPECT_TRUE(audio.IsMusicMuted());
    EXPECT_FALSE(audio.IsSoundMuted());
    EXPECT_TRUE(src->mute());
    EXPECT_TRUE(src->isPlaying());  // muted music keeps playing

    obj->SetActive(false);
    EXPECT_FALSE(audio.IsMusicPlaying());
    EXPECT_FALSE(src->isPlaying());
}

TEST(AudioSourceTest, SoundSourceOneShotsAreSilentWhileMuted) {
    RecordingAudio audio;  // services outlive the world that uses them
    World world;
    world.SetService<Audio>(&audio);
    auto* src = world.CreateObject("sound")->AddComponent<AudioSource>();
    const AudioClipPtr tap = audio.Load("sound/tap");

    src->PlayOneShot(tap);
    src->SetMute(true);
    src->PlayOneShot(tap);
    src->SetMute(false);
    src->PlayOneShot(tap, 0.5f);

    // An ASSERT, because the checks below index calls()[1] and calls()[2]. The muted one-shot is
    // still recorded, as a call with audible false, which is why three calls give two audible
    // names.
    ASSERT_EQ(audio.calls().size(), 3u);
    EXPECT_EQ(audio.AudibleOneShots(), (std::vector<std::string>{"sound/tap", "sound/tap"}));
    EXPECT_FALSE(audio.calls()[1].audible);
    EXPECT_FLOAT_EQ(audio.calls()[2].volume, 0.5f);
    EXPECT_FALSE(audio.IsMusicMuted());
}

TEST(AudioSourceTest, SoundSourcePlayReplacesItsOwnSoundAndStopsOnHide) {
    RecordingAudio audio;  // services outlive the world that uses them
    World world;
    world.SetService<Audio>(&audio);
    GameObject* obj = world.CreateObject("voice");
    auto* src = obj->AddComponent<AudioSource>();
    src->clip = audio.Load("sound/voice");

    src->Play();
    // The id comes from the newest recorded call, so this relies on Play logging the new sound
    // last, after any stop of the previous one.
    const SoundId first = audio.calls().back().id;
    src->Play();
    const SoundId second = audio.calls().back().id;
    EXPECT_FALSE(audio.IsSoundPlaying(first));
    EXPECT_TRUE(audio.IsSoundPlaying(second));

    obj->SetActive(false);
    EXPECT_FALSE(audio.IsSoundPlaying(second));
    EXPECT_EQ(audio.calls().back().kind, Kind::StopSound);
}

TEST(AudioSourceTest, WithoutAnAudioServiceNothingHappens) {
    World world;
    auto* src = world.CreateObject("x")->AddComponent<AudioSource>();
    // Built by hand, as there is no Audio to load from. A non-null clip means that Play does
    // nothing for want of a service, not for want of a clip.
    src->clip = std::make_shared<AudioClip>(AudioClip{"sound/x", {}});
    src->Play();
    src->PlayOneShot(src->clip);
    src->SetMute(true);
    // With no channel to ask, the value can still be read back, so the source has to remember it
    // itself.
    EXPECT_TRUE(src->mute());
    EXPECT_FALSE(src->isPlaying());
}

TEST(RecordingAudioTest, WithResourcesMissingClipsAreErrors) {
    test::TempFolder dir;
    test::WriteWav(dir.File("sound/find.wav"), 0.1);
    // Given a Resources, Load looks for a real file, adding ".wav" to the clip name; the tests
    // above pass none and load names that have no file.
    Resources resources({dir.path()});
    RecordingAudio audio(&resources);
    LogCapture log;
    EXPECT_NE(audio.Load("sound/find"), nullptr);
    EXPECT_EQ(audio.Load("sound/lost"), nullptr);
    EXPECT_TRUE(log.HasError("sound/lost.wav"));
    audio.PlayOneShot(nullptr);
    // A null clip leaves no record at all, unlike a muted one-shot, which is logged as inaudible.
    EXPECT_TRUE(audio.calls().empty());
}

}  // namespace
}  // namespace qw
