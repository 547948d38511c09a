// Loading a level (the game manager's LoadLevel: a fresh copy of the level template, its
// content and both pictures) beside decoding the two pictures alone, and one frame of a
// level in play. Uses the generated book of this build.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/assets/resources.hpp"
#include "engine/audio/recording_audio.hpp"
#include "engine/core/world.hpp"
#include "engine/device/recording_device.hpp"
#include "engine/input/input.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/image_file.hpp"
#include "engine/store/memory_pref_store.hpp"
#include "engine/store/prefs.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/events/event_system.hpp"
#include "engine/ui/ui_animation_bindings.hpp"
#include "engine/ui/ui_renderer.hpp"
#include "game/app/game_mgr.hpp"
#include "game/app/main_scene.hpp"
#include "game/content/content_components.hpp"
#include "game/content/player_data.hpp"
#include "game/level/level.hpp"

namespace {

struct Game {
    qw::MemoryPrefStore store;
    qw::ScopedPrefs prefs{store};
    qw::RecordingAudio audio;
    qw::RecordingDevice device;
    qw::World world;
    qw::Input input;
    qw::EventSystem events{world, input};
    qw::Resources resources{qw::Resources::SplitRoots(QW_ASSET_DIRS)};

    Game() {
        qw::game::PlayerData::ResetInstance();
        world.SetService<qw::Input>(&input);
        world.SetService<qw::EventSystem>(&events);
        world.SetService<qw::Resources>(&resources);
        world.SetService<qw::Audio>(&audio);
        world.SetService<qw::Device>(&device);
        resources.SetWorld(&world);
        qw::InstallUiAnimationBindings(&resources);
        qw::game::RegisterContentComponents(resources.components());
        qw::game::PlayerData::Ins().SetPlayLevelId(2);  // a level without a comic
        qw::game::BuildMainScene(world);
        for (int i = 0; i < 150; ++i) Frame();  // through the clouds into the level
    }
    ~Game() {
        world.DestroyAllNow();
        qw::game::PlayerData::ResetInstance();
    }
    void Frame() {
        input.BeginFrame();
        qw::Canvas::SetScreenSizeAll(world, 1080, 1920);
        events.Process();
        world.Step(1.f / 60.f);
    }
};

void BM_DecodeTwoPictures(benchmark::State& state) {
    // The same two levels the load benchmark takes in turn.
    qw::Resources resources{qw::Resources::SplitRoots(QW_ASSET_DIRS)};
    std::vector<std::string> files;
    for (const char* level : {"book/chapter1/level2", "book/chapter1/level3"}) {
        for (const char* side : {"/a", "/b"}) {
            const auto file = resources.Resolve(std::string(level) + side, {".png"});
            if (!file) {
                state.SkipWithError("the book is not generated in this build");
                return;
            }
            files.push_back(*file);
        }
    }
    // Each pair is freed only when the next pair has been decoded, as the load frees the
    // replaced copy's pictures only at the end of the frame. Freeing each picture at once
    // instead hands its pages back to the system, and the page faults of taking them again
    // would add a third to the figure.
    std::shared_ptr<qw::Texture> held[2];
    std::size_t n = 0;
    for (auto _ : state) {
        const std::size_t first = (n++ % 2) * 2;
        auto a = qw::DecodeImageFile(files[first], nullptr);
        auto b = qw::DecodeImageFile(files[first + 1], nullptr);
        benchmark::DoNotOptimize(a.get());
        benchmark::DoNotOptimize(b.get());
        held[0] = std::move(a);
        held[1] = std::move(b);
    }
}
BENCHMARK(BM_DecodeTwoPictures)->Unit(benchmark::kMillisecond);

void BM_LoadLevel(benchmark::State& state) {
    Game game;
    int n = 0;
    for (auto _ : state) {
        // Two levels in turn: the pictures of the level loaded are never still held by the
        // copy it replaces, so every load decodes them.
        qw::game::GameMgr::ins->testLevelId = 2 + (n++ % 2);
        qw::game::GameMgr::ins->LoadLevel();
        state.PauseTiming();
        game.Frame();  // the replaced copy goes at the end of the frame, like in play
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadLevel)->Unit(benchmark::kMillisecond);

void BM_PlayingLevelFrame(benchmark::State& state) {
    Game game;
    qw::DrawList list;
    qw::UiRenderer renderer;
    qw::game::Level* level = qw::game::GameMgr::ins->curLevel();
    for (auto _ : state) {
        if (level) level->playTime = 0;  // the clock never runs out however long this runs
        game.Frame();
        renderer.Build(game.world, list);
    }
    state.counters["playing"] = level && level->state == qw::game::GameState::Playing ? 1 : 0;
    state.counters["drawCommands"] = static_cast<double>(list.commands.size());
}
BENCHMARK(BM_PlayingLevelFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
