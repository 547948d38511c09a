// Loading a level (the game manager's LoadLevel: a fresh copy of the level template, its
// content and both pictures) with, in the same iteration, decoding the two pictures alone and
// the frame after the load (the frame that drops the replaced copy and first draws the new
// one, drawn); and frames of a level in play with its texts rasterized, a find every second and
// the found star's flight to the tray, the frame's logic and its drawing timed apart. Times are
// reported as p50, p99 and the worst, not means. Uses the generated book of this build, at
// 1080 x 1920 on the headless renderer.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "engine/assets/resources.hpp"
#include "engine/audio/recording_audio.hpp"
#include "engine/core/world.hpp"
#include "engine/device/recording_device.hpp"
#include "engine/input/input.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/image_file.hpp"
#include "engine/sdl/sdl_renderer.hpp"
#include "engine/sdl/ttf_text_rasterizer.hpp"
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
#include "game/level/picture_area.hpp"

namespace {

// A tap the next frame asks for, at a screen position.
struct Vec2Tap {
    int state = 0;  // 0 none, 1 to go down, 2 to go up
    qw::Vec2 at;
};

struct Game {
    qw::MemoryPrefStore store;
    qw::ScopedPrefs prefs{store};
    qw::RecordingAudio audio;
    qw::RecordingDevice device;
    qw::World world;
    qw::Input input;
    qw::EventSystem events{world, input};
    qw::Resources resources{qw::Resources::SplitRoots(QW_ASSET_DIRS)};
    qw::TtfTextRasterizer text{resources};
    qw::DrawList list;
    qw::UiRenderer ui;
    std::unique_ptr<qw::SdlRenderer> renderer = qw::SdlRenderer::CreateHeadless(1080, 1920);
    Vec2Tap tap;

    Game() {
        qw::game::PlayerData::ResetInstance();
        world.SetService<qw::Input>(&input);
        world.SetService<qw::EventSystem>(&events);
        world.SetService<qw::Resources>(&resources);
        world.SetService<qw::Audio>(&audio);
        world.SetService<qw::Device>(&device);
        world.SetService<qw::TextRasterizer>(&text);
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
    // One frame: input (a tap asked for goes down this frame and up the next), the step, the
    // draw list built, and drawn when asked.
    void Frame(bool draw = false) {
        input.BeginFrame();
        if (tap.state == 1) {
            input.TouchDown(0, tap.at);
            tap.state = 2;
        } else if (tap.state == 2) {
            input.TouchUp(0, tap.at);
            tap.state = 0;
        }
        qw::Canvas::SetScreenSizeAll(world, 1080, 1920);
        events.Process();
        world.Step(1.f / 60.f);
        ui.Build(world, list);
        if (draw && renderer) renderer->Draw(list);
    }
};

struct Percentiles {
    std::vector<double> ms;
    void Add(std::chrono::steady_clock::duration d) {
        ms.push_back(std::chrono::duration<double, std::milli>(d).count());
    }
    double At(double q) {
        if (ms.empty()) return 0;
        std::sort(ms.begin(), ms.end());
        return ms[std::min(ms.size() - 1,
                           static_cast<std::size_t>(q * static_cast<double>(ms.size() - 1) + 0.5))];
    }
    void Report(benchmark::State& state, const std::string& name) {
        state.counters[name + "_p50_ms"] = At(0.5);
        state.counters[name + "_p99_ms"] = At(0.99);
        state.counters[name + "_max_ms"] = At(1);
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
    std::vector<std::string> files[2];
    for (int i = 0; i < 2; ++i)
        for (const char* side : {"/a", "/b"}) {
            const std::string level = "book/chapter1/level" + std::to_string(2 + i);
            const auto file = game.resources.Resolve(level + side, {".png"});
            if (!file) {
                state.SkipWithError("the book is not generated in this build");
                return;
            }
            files[i].push_back(*file);
        }
    using Clock = std::chrono::steady_clock;
    Percentiles decode, load, next, loadAndNext;
    int n = 0;
    for (auto _ : state) {
        // Two levels in turn: the pictures of the level loaded are never still held by the
        // copy it replaces, so every load decodes them.
        const int which = n++ % 2;
        const auto t0 = Clock::now();
        {
            auto a = qw::DecodeImageFile(files[which][0], nullptr);
            auto b = qw::DecodeImageFile(files[which][1], nullptr);
            benchmark::DoNotOptimize(a.get());
            benchmark::DoNotOptimize(b.get());
        }
        const auto t1 = Clock::now();
        qw::game::GameMgr::ins->testLevelId = 2 + which;
        qw::game::GameMgr::ins->LoadLevel();
        const auto t2 = Clock::now();
        game.Frame(true);  // the replaced copy goes at the end of the frame, like in play
        const auto t3 = Clock::now();
        decode.Add(t1 - t0);
        load.Add(t2 - t1);
        next.Add(t3 - t2);
        loadAndNext.Add(t3 - t1);
    }
    decode.Report(state, "decode_two");
    load.Report(state, "load");
    next.Report(state, "next_frame");
    loadAndNext.Report(state, "load_and_next_frame");
}
BENCHMARK(BM_LoadLevel)->Unit(benchmark::kMillisecond);

void BM_PlayingLevelFrame(benchmark::State& state) {
    Game game;
    using Clock = std::chrono::steady_clock;
    Percentiles frames, draws;
    int frame = 0;
    int finds = 0;
    for (auto _ : state) {
        qw::game::Level* level = qw::game::GameMgr::ins->curLevel();
        if (!level) {
            state.SkipWithError("no level in play");
            return;
        }
        level->playTime = 0;  // the clock never runs out however long this runs
        // A find each second, its star flying to the tray over the frames after; the level is
        // started again before its last difference, so it is never won.
        if (++frame % 60 == 0) {
            if (static_cast<int>(level->findList.size()) + 1 >= level->MaxDifPointNum()) {
                state.PauseTiming();
                qw::game::GameMgr::ins->LoadLevel();
                for (int i = 0; i < 3; ++i) game.Frame();
                state.ResumeTiming();
                continue;
            }
            for (const qw::game::DifPoint* point : level->difPointList) {
                if (std::find(level->findList.begin(), level->findList.end(), point) !=
                    level->findList.end())
                    continue;
                game.tap = {1, level->areaA->GetPointArea(point)->transform().position().xy()};
                break;
            }
        }
        const std::size_t before = level->findList.size();
        const auto t0 = Clock::now();
        game.Frame();
        const auto t1 = Clock::now();
        if (game.renderer) game.renderer->Draw(game.list);
        frames.Add(t1 - t0);
        draws.Add(Clock::now() - t1);
        finds += static_cast<int>(level->findList.size() - before);
    }
    frames.Report(state, "frame");  // input, the step and the draw list
    draws.Report(state, "draw");
    state.counters["finds"] = finds;
    state.counters["drawCommands"] = static_cast<double>(game.list.commands.size());
}
BENCHMARK(BM_PlayingLevelFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
