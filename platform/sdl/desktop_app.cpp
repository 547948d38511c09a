/*
 * Opens an SDL window, starts the host with the chosen scenes and runs the frame loop until a quit
 * event. Each turn drains the event queue, refreshes the window geometry, hands the events to the
 * input mapper, steps the world by the previous turn's measured time, and presents only when the
 * host has drawn something new. What is left of the display interval is then waited out, unless a
 * vsync present has done so. The window, renderer and SDL itself belong to scope objects, so an
 * early return releases what was opened before it.
 */
#include "platform/sdl/desktop_app.hpp"

#include <SDL2/SDL.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "platform/host/engine_host.hpp"
#include "platform/host/frame_log.hpp"
#include "platform/host/frame_stats.hpp"
#include "platform/sdl/sdl_app_state.hpp"
#include "platform/sdl/sdl_input_mapper.hpp"

namespace qw {
namespace {

// Holds SDL's video and event subsystems for a scope; ok_ keeps the destructor from quitting what
// failed to start.
class VideoSubsystem {
  public:
    VideoSubsystem() : ok_(Init()) {
        if (!ok_) Log::Error(std::string("cannot start SDL video: ") + SDL_GetError());
    }
    ~VideoSubsystem() {
        if (ok_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
    VideoSubsystem(const VideoSubsystem&) = delete;
    VideoSubsystem& operator=(const VideoSubsystem&) = delete;
    bool ok() const { return ok_; }

  private:
    static bool Init() {
        // Without the poll sentinel a wait for the next event leaves nothing in the queue, so
        // each frame reads every event that came before it.
        SDL_SetHint(SDL_HINT_POLL_SENTINEL, "0");
        return SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    }

    bool ok_;
};

struct WindowAndRenderer {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    bool vsync = false;

    // The renderer draws into the window, so it goes first; members left null by a failed Open are
    // skipped.
    ~WindowAndRenderer() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
    }

    bool Open(int width, int height) {
        window = SDL_CreateWindow("Quarrelwick", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window) {
            Log::Error(std::string("cannot open the window: ") + SDL_GetError());
            return false;
        }
        renderer =
            SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        // The software renderer is the fallback when no accelerated one with vsync can be made; it
        // is asked for without vsync.
        if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        if (!renderer) {
            Log::Error(std::string("cannot make a renderer for the window: ") + SDL_GetError());
            return false;
        }
        // vsync is read back from the renderer that was really made. If the query fails it stays
        // false, and the loop paces itself.
        SDL_RendererInfo info{};
        if (SDL_GetRendererInfo(renderer, &info) == 0)
            vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
        return true;
    }

    WindowGeometry Geometry() const {
        WindowGeometry g;
        SDL_GetWindowSize(window, &g.width, &g.height);
        if (SDL_GetRendererOutputSize(renderer, &g.pixelWidth, &g.pixelHeight) != 0) {
            g.pixelWidth = g.width;
            g.pixelHeight = g.height;
        }
        return g;
    }

    // Seconds per frame at the display's refresh rate (60 Hz when unknown).
    double RefreshInterval() const {
        SDL_DisplayMode mode{};
        const int display = SDL_GetWindowDisplayIndex(window);
        if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
            return 1.0 / mode.refresh_rate;
        return 1.0 / 60;
    }
};

// Closing the window quits; Esc is the game's back key (it pauses a level).
bool IsQuit(const SDL_Event& e) {
    if (e.type == SDL_QUIT) return true;
    return e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE;
}

}  // namespace

bool ScreenNeedsRedraw(const SDL_Event& e) {
    if (e.type == SDL_RENDER_TARGETS_RESET || e.type == SDL_RENDER_DEVICE_RESET) return true;
    if (e.type != SDL_WINDOWEVENT) return false;
    switch (e.window.event) {
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            return true;
        default:
            return false;
    }
}

float ClampFrameTime(double seconds) {
    // Written as a negation so that NaN gives 0 too. A stall of 0.25 s becomes 0.1 s, which keeps
    // the world from taking one huge step.
    if (!(seconds > 0)) return 0;
    return static_cast<float>(std::min(seconds, static_cast<double>(kMaxFrameTime)));
}

int RunDesktop(const CommandLine& options, const SceneInstaller& install,
               const DesktopHooks& hooks) {
    // Declaration order matters: locals are destroyed in reverse, so the host and its SdlRenderer
    // go before win destroys the SDL renderer, and video shuts down last.
    VideoSubsystem video;
    if (!video.ok()) return 1;
    WindowAndRenderer win;
    if (!win.Open(options.width, options.height)) return 1;

    HostOptions hostOptions;
    hostOptions.assetRoots = options.assetRoots;
    hostOptions.dataDir = options.dataDir;
    hostOptions.settingOverrides = options.settings;
    EngineHost host(hostOptions);
    host.SetRenderer(std::make_unique<SdlRenderer>(win.renderer));
    // The screen size is set before Start, so the first scene is installed with the real pixel
    // size.
    WindowGeometry geometry = win.Geometry();
    host.SetScreenSize(geometry.pixelWidth, geometry.pixelHeight);
    if (!host.Start(install)) return 1;

    SdlInputMapper mapper;
    std::vector<SDL_Event> events;
    // --set frameStats=FILE: each second, the frame times of that second go to FILE as JSON.
    const std::string statsFile = host.settings().Get("frameStats", "");
    // --frame-log FILE: every frame's time and phase.
    std::unique_ptr<FrameLog> frameLog;
    if (!options.frameLog.empty()) {
        std::string error;
        frameLog = FrameLog::Open(options.frameLog, error);
        if (!frameLog) {
            Log::Error(error);
            return 1;
        }
    }
    FrameStats stats;
    double statsSeconds = 0;
    FrameTimer work;
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const double interval = win.RefreshInterval();
    Uint64 last = SDL_GetPerformanceCounter();
    // Nothing has been measured before the first frame, so it steps by one display interval, 1/60
    // s at 60 Hz.
    float dt = static_cast<float>(interval);
    bool running = true;
    for (int frame = 0; running; ++frame) {
        if (hooks.beforeFrame) hooks.beforeFrame(host, frame);
        work.Start();
        events.clear();
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            // Quitting only clears the flag: the rest of the queue is read and this frame still
            // runs to its end.
            if (IsQuit(e)) running = false;
            if (ScreenNeedsRedraw(e)) host.ForgetShownFrame();
            if (const auto paused = ApplicationPausedBy(e))
                host.world().SetApplicationPaused(*paused);
            events.push_back(e);
        }
        // Read after the events, so that a resize among them is in force when pointer positions
        // are converted.
        geometry = win.Geometry();
        host.SetScreenSize(geometry.pixelWidth, geometry.pixelHeight);
        host.BeginFrame([&](Input& input) {
            for (const SDL_Event& ev : events) mapper.Handle(ev, input, geometry);
        });
        host.Step(dt);
        work.EndStep();
        // A frame that would draw what the window shows is neither drawn nor presented.
        const bool draw = host.DrawIfChanged();
        if (draw) SDL_RenderPresent(win.renderer);

        Uint64 now = SDL_GetPerformanceCounter();
        double elapsed = static_cast<double>(now - last) / frequency;
        if (frameLog) {
            const FrameTimes times = work.Times();
            frameLog->Add(static_cast<long long>(host.world().time().frameCount), times, draw,
                          FrameLog::PhaseOf(host.automation()));
        }
        if (!statsFile.empty()) {
            // On frame 0 dt is the assumed interval, not a measured one, so 0 is passed and
            // FrameStats leaves it out.
            stats.Add(elapsed * 1000, frame > 0 ? static_cast<double>(dt) * 1000 : 0, draw);
            statsSeconds += elapsed;
            if (statsSeconds >= 1) {
                std::ofstream(statsFile, std::ios::trunc) << stats.Json() << "\n";
                stats.Clear();
                statsSeconds = 0;
            }
        }
        // A presented frame waited for the display already with vsync. Otherwise the rest of
        // the frame's time is waited here; a frame that was not drawn wakes early for an event.
        if ((!win.vsync || !draw) && elapsed < interval) {
            // Cut to whole milliseconds: at 60 Hz with 5 ms used, the 11.67 ms left become a wait
            // of 11.
            const auto rest = static_cast<int>((interval - elapsed) * 1000);
            if (draw) {
                SDL_Delay(static_cast<Uint32>(rest));
            } else {
                // With a null event pointer SDL leaves the event in the queue, where the next
                // turn's poll finds it.
                SDL_WaitEventTimeout(nullptr, rest);
            }
            // Measured again so that dt covers the wait as well as the work.
            now = SDL_GetPerformanceCounter();
            elapsed = static_cast<double>(now - last) / frequency;
        }
        last = now;
        dt = ClampFrameTime(elapsed);
    }
    return 0;
}

}  // namespace qw
