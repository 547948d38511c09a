#pragma once
// A main-scene stand-in for the screens' tests: a fresh player record on a memory store,
// resources over a temporary folder the test writes into, recorded audio played through the
// audio manager, the book with the chapters given, a 1080 x 1920 canvas, the UI bindings
// of frame animations, and the ad manager on the scripted ad service. Frames last 1/64 s, so times
// add up exactly. The log is captured: the layouts ask for UI art that the temporary folder does
// not hold.
#include <cmath>
#include <string>
#include <vector>

#include "engine/assets/resources.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/recording_audio.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/store/memory_pref_store.hpp"
#include "engine/store/prefs.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/ui_animation_bindings.hpp"
#include "game/content/book_info.hpp"
#include "game/content/game_data.hpp"
#include "game/content/player_data.hpp"
#include "game/effects/audio_manager.hpp"
#include "tests/engine/assets/tiny_png.hpp"
#include "tests/game/ads/ad_fixture.hpp"
#include "tests/support/temp_folder.hpp"

namespace qw::game::test {

inline constexpr float kFrame = 1.f / 64.f;

struct ScreenScene {
    LogCapture log;
    MemoryPrefStore store;
    ScopedPrefs prefs{store};
    qw::test::TempFolder folder;
    Resources resources{{folder.path()}};
    RecordingAudio audio;  // outlives the world, whose sources stop their sounds on teardown
    World world;
    std::shared_ptr<sdk::ScriptedAdService> ads =
        std::make_shared<sdk::ScriptedAdService>(world.mainThread());
    BookInfo* book = nullptr;
    Canvas* canvas = nullptr;

    // comicLevelIds of each chapter, in order (12 levels each).
    explicit ScreenScene(const std::vector<std::vector<int>>& comics = {}) {
        PlayerData::ResetInstance();
        InstallUiAnimationBindings(nullptr);
        world.SetService<Resources>(&resources);
        world.SetService<Audio>(&audio);
        AddAdManager(world, ads);

        GameObject* sound = world.CreateObject("AudioManager", nullptr, false);
        auto* source = sound->AddComponent<AudioSource>();
        sound->AddComponent<AudioManager>()->sourceSound = source;
        sound->SetActive(true);

        GameObject* data = world.CreateObject("GameData", nullptr, false);
        book = data->AddChild("book")->AddComponent<BookInfo>();
        data->AddComponent<GameData>()->Book = book;
        for (const auto& ids : comics) {
            auto* chapter = book->gameObject().AddChild("chapter")->AddComponent<ChapterInfo>();
            chapter->levelCount = 12;
            chapter->comicLevelIds = ids;
        }
        data->SetActive(true);

        canvas = Canvas::Create(world);
    }
    ~ScreenScene() { PlayerData::ResetInstance(); }

    GameObject& ui() { return canvas->gameObject(); }

    void Run(float seconds) {
        for (long i = 0, n = std::lround(seconds / kFrame); i < n; ++i) world.Step(kFrame);
    }
    // Steps until done() or the time runs out; returns the seconds stepped.
    template <class Done>
    float RunUntil(Done done, float limit = 10) {
        float t = 0;
        while (!done() && t < limit) {
            world.Step(kFrame);
            t += kFrame;
        }
        return t;
    }

    // A clip of the given frames at 4 frames a second, 2 x 2 pixels, at a resource path.
    // Frame entries name files in a folder beside the clip: "ok" for a picture, "broken" for
    // a file that does not decode.
    void WriteClip(const std::string& path, const std::vector<std::string>& frames) {
        const std::string dir = path.substr(path.rfind('/') + 1);
        std::string list;
        for (std::size_t i = 0; i < frames.size(); ++i) {
            const std::string image = dir + "/f" + std::to_string(i) + ".png";
            const std::string file =
                path.substr(0, path.rfind('/') + 1) + image;  // beside the clip file
            folder.Write(file, frames[i] == "ok" ? qw::test::TinyPng() : "not a picture");
            list += std::string(i ? ", " : "") + "{\"image\": \"" + image + "\"}";
        }
        folder.Write(path + ".clip.json",
                     "{\"fps\": 4, \"width\": 2, \"height\": 2, \"frames\": [" + list + "]}");
    }
};

}  // namespace qw::game::test
