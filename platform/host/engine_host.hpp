#pragma once
// EngineHost: the engine as the program runs it, shared by the desktop window and the headless
// mode. It owns the services and the world and wires them together:
//   Resources        from the asset roots (the build's, or --assets), also a world service
//   TextRasterizer   SDL_ttf
//   Audio            SDL_mixer, with a record of what was played (HostAudio)
//   Device           the desktop device; its wall clock is the system clock on the desktop and
//                    a fake clock (fakeClock()) in headless mode
//   Settings         assets/settings.json, then the --set overrides; "packageId" is
//                    kDefaultPackageId unless one of them sets it
//   UserDataFolder   the user's data folder (--data-dir, or the usual one for the application)
//   preferences      a file store in the user's data folder, installed for Prefs(); saves go to
//                    its writer thread, and the host's end waits for them
//   Input, EventSystem, AutomationRegistry (services), the UI animation bindings
//   UiRenderer, DrawList and the SDL renderer given with SetRenderer
// The services outlive the world: the scene is torn down first.
//
// One frame: BeginFrame (input, the canvas size, pointer events), Step, Render (the draw list,
// drawn; the desktop presents afterwards).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/resources.hpp"
#include "engine/automation/automation_registry.hpp"
#include "engine/automation/settings.hpp"
#include "engine/core/world.hpp"
#include "engine/device/clock.hpp"
#include "engine/input/input.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/draw_list_snapshot.hpp"
#include "engine/render/upload_queue.hpp"
#include "engine/sdl/sdl_audio.hpp"
#include "engine/sdl/sdl_renderer.hpp"
#include "engine/sdl/ttf_text_rasterizer.hpp"
#include "engine/store/file_pref_store.hpp"
#include "engine/store/prefs.hpp"
#include "engine/store/user_data_dir.hpp"
#include "engine/ui/events/event_system.hpp"
#include "engine/ui/ui_renderer.hpp"
#include "platform/host/host_audio.hpp"
#include "platform/host/host_device.hpp"
#include "platform/host/scene_installer.hpp"
#include "platform/host/scratch_folder.hpp"

namespace qw {

struct HostOptions {
    bool headless = false;
    // Asset roots in search order; empty: the build's asset folders.
    std::vector<std::string> assetRoots;
    // The user's data folder; empty: the usual one for the application.
    std::string dataDir;
    // "key=value" settings, applied after the settings file.
    std::vector<std::string> settingOverrides;
};

class EngineHost {
  public:
    static constexpr const char* kAppName = "quarrelwick";
    static constexpr const char* kDefaultPackageId = "com.quarrelwick.game";

    // The asset roots compiled into the build.
    static std::vector<std::string> BuildAssetRoots();

    explicit EngineHost(HostOptions options);
    ~EngineHost();
    EngineHost(const EngineHost&) = delete;
    EngineHost& operator=(const EngineHost&) = delete;

    // Registers the scenes through install, which returns the build index of the first, and
    // loads that scene now. False, with an error line, when it is not a registered scene.
    bool Start(const SceneInstaller& install);

    // --- the frame ---
    // The window size the canvases are laid out for (pixels).
    void SetScreenSize(int width, int height);
    int screenWidth() const { return width_; }
    int screenHeight() const { return height_; }
    // Starts the frame's input, lets feed report what happened since the last frame, lays the
    // canvases out and delivers pointer events.
    void BeginFrame(const std::function<void(Input&)>& feed = {});
    void Step(float dt) { world_.Step(dt); }
    // Builds the draw list from the UI and draws it, when there is a renderer.
    void Render();
    // The same on a window cleared to clearColor first (what shows where nothing is drawn).
    void Render(Color clearColor);
    // The first half of Render: the UI's draw list, built and not drawn.
    void BuildDrawList();
    // What the window and the browser do each frame: builds the draw list and draws it unless
    // it would draw what the screen shows already; true when it drew (the caller presents).
    // Drawn or not, the frame uploads one texture of the upload queue ahead.
    bool DrawIfChanged();
    // What a loop that draws every frame does: Render, and true. Both this and DrawIfChanged
    // skip a frame at whose end a scene was built (nothing drawn, false): that scene is first
    // drawn the next frame, after its components' first-frame calls have set up what it shows
    // first (the game's first screen hides the level's controls and starts its transition),
    // and the screen keeps the last picture of the scene before for that one frame.
    bool RenderFrame();
    // The screen no longer shows the last frame drawn (exposed, resized, a lost context): the
    // next DrawIfChanged draws.
    void ForgetShownFrame() { shown_.Reset(); }
    void RunFrame(float dt, const std::function<void(Input&)>& feed = {}) {
        BeginFrame(feed);
        Step(dt);
        RenderFrame();
    }

    void SetRenderer(std::unique_ptr<SdlRenderer> renderer) { renderer_ = std::move(renderer); }
    SdlRenderer* renderer() const { return renderer_.get(); }
    const DrawList& drawList() const { return drawList_; }

    // --- parts ---
    World& world() { return world_; }
    Input& input() { return input_; }
    EventSystem& events() { return events_; }
    Resources& resources() { return resources_; }
    HostAudio& audio() { return audio_; }
    HostDevice& device() { return device_; }
    FakeClock& fakeClock() { return fakeClock_; }
    Settings& settings() { return settings_; }
    AutomationRegistry& automation() { return automation_; }
    FilePrefStore& prefs() { return prefs_; }
    bool headless() const { return headless_; }
    // A folder of this run added as the last asset root, for resources made at run time
    // (removed with the host).
    const std::string& generatedAssetRoot() const { return generated_.path(); }

  private:
    static Settings MakeSettings(const HostOptions& options, Resources& resources);
    void DrawBuiltList();
    // Uploads one texture of the queue ahead of its first draw: a frame or two of the clouds
    // per picture instead of all of them on the frame that first shows them.
    void UploadOneAhead();
    // True, with one texture uploaded ahead, for a frame that must not be drawn (RenderFrame).
    bool HoldsBackNewScene();

    bool headless_;
    ScratchFolder generated_;
    Resources resources_;
    Settings settings_;
    TtfTextRasterizer text_;
    SdlAudio sdlAudio_;
    HostAudio audio_;
    FakeClock fakeClock_;
    HostDevice device_;
    UserDataFolder dataFolder_;
    FilePrefStore prefs_;
    ScopedPrefs installedPrefs_;
    Input input_;
    AutomationRegistry automation_;
    TextureUploadQueue uploads_;  // outlives the world, whose preloader fills it
    World world_;
    EventSystem events_;
    UiRenderer ui_;
    DrawList drawList_;
    DrawListSnapshot shown_;  // the frame DrawIfChanged drew last
    std::unique_ptr<SdlRenderer> renderer_;
    int width_ = 1080;
    int height_ = 1920;
};

}  // namespace qw
