/*
 * Runs an AudioManager and the sound hook components against a recording audio service, then
 * checks the mute flags and the list of one-shots that could be heard. AudioScene wires the
 * manager's sources and clips while its object is inactive, activates it and steps one frame,
 * because the settings take effect in that frame. The stored-settings test repeats the wiring by
 * hand, since it has to write the store first and look at the state between activation and that
 * frame.
 */
#include "game/effects/audio_manager.hpp"

#include <gtest/gtest.h>

#include "engine/audio/audio_source.hpp"
#include "engine/audio/recording_audio.hpp"
#include "engine/ui/button.hpp"
#include "game/effects/sound_hooks.hpp"
#include "tests/game/support/book_fixture.hpp"

namespace qw::game::test {
namespace {

// The audio service outlives the world: sources stop their sounds while the scene goes down.
struct AudioScene {
    // Members are destroyed in reverse order, so declaring this before the fixture makes the world
    // go down first. The clip below also needs it to be constructed already.
    RecordingAudio audio;
    BookFixture book;
    AudioManager* mgr = nullptr;
    AudioClipPtr find = audio.Load("sound/find");

    AudioScene() {
        book.world.SetService<Audio>(&audio);
        GameObject* obj = book.world.CreateObject("AudioManager", nullptr, false);
        mgr = obj->AddComponent<AudioManager>();
        auto* music = obj->AddComponent<AudioSource>();
        music->channel = AudioChannel::Music;
        music->clip = audio.Load("music/theme");
        music->loop = true;
        music->playOnShow = true;
        mgr->sourceMusic = music;
        mgr->sourceSound = obj->AddComponent<AudioSource>();
        mgr->clipTap = audio.Load("sound/click");
        obj->SetActive(true);
        book.world.Step(0.016f);  // first frame: subscribes and applies the settings
    }
};

TEST(AudioManager, SettingsMuteTheirOwnChannelOnly) {
    AudioScene s;
    PlayerData& p = s.book.player();
    s.mgr->PlaySound(s.find);
    p.SetIsSound(false);
    EXPECT_TRUE(s.audio.IsSoundMuted());
    EXPECT_FALSE(s.audio.IsMusicMuted());
    // The second of three plays, made while sound is muted. It must be missing from the final
    // list, which therefore holds two entries.
    s.mgr->PlaySound(s.find);
    p.SetIsSound(true);
    p.SetIsMusic(false);
    EXPECT_TRUE(s.audio.IsMusicMuted());
    EXPECT_TRUE(s.audio.IsMusicPlaying()) << "muted music keeps playing, and so keeps its place";
    s.mgr->PlaySound(s.find);
    EXPECT_EQ(s.audio.AudibleOneShots(), (std::vector<std::string>{"sound/find", "sound/find"}));
}

TEST(AudioManager, StoredSettingsApplyFromTheFirstFrame) {
    RecordingAudio audio;
    BookFixture book;
    // Written before activation, so the manager can meet the value no later than its first frame.
    book.store.SetInt("IsMusic", 0);
    book.world.SetService<Audio>(&audio);
    GameObject* obj = book.world.CreateObject("AudioManager", nullptr, false);
    auto* mgr = obj->AddComponent<AudioManager>();
    mgr->sourceMusic = obj->AddComponent<AudioSource>();
    mgr->sourceMusic->channel = AudioChannel::Music;
    mgr->sourceSound = obj->AddComponent<AudioSource>();
    obj->SetActive(true);
    EXPECT_EQ(AudioManager::ins, mgr) << "set at creation, before the first frame";
    EXPECT_FALSE(audio.IsMusicMuted());
    book.world.Step(0.016f);
    EXPECT_TRUE(audio.IsMusicMuted());
    EXPECT_FALSE(audio.IsSoundMuted());
}

TEST(SoundHooks, ButtonClickPlaysItsSoundOrTheDefaultTap) {
    AudioScene s;
    GameObject* a = s.book.world.CreateObject("a", nullptr, false);
    auto* buttonA = a->AddComponent<Button>();
    // No clip is set here, so the click falls back to the manager's clipTap, which AudioScene
    // loads as "sound/click".
    a->AddComponent<ButtonClickSound>();
    GameObject* b = s.book.world.CreateObject("b", nullptr, false);
    auto* buttonB = b->AddComponent<Button>();
    b->AddComponent<ButtonClickSound>()->clickSound = s.audio.Load("sound/switch");
    a->SetActive(true);
    b->SetActive(true);
    buttonA->onClick.Raise();
    buttonB->onClick.Raise();
    EXPECT_EQ(s.audio.AudibleOneShots(), (std::vector<std::string>{"sound/click", "sound/switch"}));
}

TEST(SoundHooks, OnEnablePlaysEveryShowOnStartOnlyOnce) {
    AudioScene s;
    GameObject* o = s.book.world.CreateObject("o", nullptr, false);
    o->AddComponent<PlaySoundOnEnable>()->clip = s.audio.Load("sound/tap");
    o->AddComponent<PlaySoundOnStart>()->clip = s.audio.Load("sound/win");
    // The first show adds tap and then win, the second adds tap alone, which gives the three
    // entries expected below.
    for (int i = 0; i < 2; ++i) {
        o->SetActive(true);
        s.book.world.Step(0.016f);
        o->SetActive(false);
    }
    EXPECT_EQ(s.audio.AudibleOneShots(),
              (std::vector<std::string>{"sound/tap", "sound/win", "sound/tap"}));
}

}  // namespace
}  // namespace qw::game::test
