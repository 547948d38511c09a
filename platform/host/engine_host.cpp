#include "platform/host/engine_host.hpp"

#include "engine/animation/animation_bindings.hpp"
#include "engine/core/log.hpp"
#include "engine/store/user_data_dir.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/ui_animation_bindings.hpp"

#ifndef QW_ASSET_DIRS
#define QW_ASSET_DIRS "assets"
#endif

namespace qw {
namespace {

std::vector<std::string> RootsFor(const HostOptions& options, const std::string& generated) {
    std::vector<std::string> roots =
        options.assetRoots.empty() ? EngineHost::BuildAssetRoots() : options.assetRoots;
    if (!generated.empty()) roots.push_back(generated);
    return roots;
}

DesktopDeviceOptions DeviceOptions(const Settings& settings, bool headless, Clock* clock) {
    DesktopDeviceOptions o;
    o.packageId = settings.Get("packageId");
    // Automation never opens a browser unless told to.
    o.urlHandler = settings.Get("urlHandler", headless ? "true" : "xdg-open");
    o.modelName = settings.Get("deviceModel");
    o.clock = clock;
    return o;
}

}  // namespace

std::vector<std::string> EngineHost::BuildAssetRoots() {
    return Resources::SplitRoots(QW_ASSET_DIRS);
}

Settings EngineHost::MakeSettings(const HostOptions& options, Resources& resources) {
    Settings settings;
    // The settings file is optional: look before loading, so a build without one logs nothing.
    if (auto file = resources.Resolve("settings", {".json"})) {
        if (auto text = resources.LoadText("settings", ".json")) settings.LoadJson(*text, *file);
    }
    for (const std::string& assignment : options.settingOverrides)
        settings.ApplyOverride(assignment);
    if (!settings.Has("packageId")) settings.Set("packageId", kDefaultPackageId);
    return settings;
}

EngineHost::EngineHost(HostOptions options)
    : headless_(options.headless),
      generated_("quarrelwick-generated-"),
      resources_(RootsFor(options, generated_.path())),
      settings_(MakeSettings(options, resources_)),
      text_(resources_),
      sdlAudio_(resources_),
      audio_(sdlAudio_, [this] { return world_.time().time; }),
      device_(DeviceOptions(settings_, options.headless, options.headless ? &fakeClock_ : nullptr)),
      dataFolder_{UserDataDir(kAppName, options.dataDir)},
      prefs_(dataFolder_.path + "/prefs.txt", device_.clock(), FilePrefStore::Writes::kOnWriter),
      installedPrefs_(prefs_),
      events_(world_, input_) {
    prefs_.ReportProblemsTo(world_.mainThread());
    resources_.SetWorld(&world_);
    world_.SetService<Resources>(&resources_);
    world_.SetService<TextRasterizer>(&text_);
    world_.SetService<Audio>(&audio_);
    world_.SetService<Device>(&device_);
    world_.SetService<Settings>(&settings_);
    world_.SetService<Input>(&input_);
    world_.SetService<EventSystem>(&events_);
    world_.SetService<AutomationRegistry>(&automation_);
    world_.SetService<UserDataFolder>(&dataFolder_);
    world_.SetService<TextureUploadQueue>(&uploads_);
    InstallUiAnimationBindings(&resources_);
}

EngineHost::~EngineHost() {
    // The scene goes first, while everything its hooks may call is still there.
    world_.DestroyAllNow();
    AnimationBindings::SetAlpha({});
    AnimationBindings::SetSprite({});
}

bool EngineHost::Start(const SceneInstaller& install) {
    const int first = install ? install(*this) : -1;
    if (install && first < 0) return false;  // refused, and said why
    if (!world_.LoadSceneNow(first)) {
        Log::Error("no scene to start: build index " + std::to_string(first) +
                   " is not registered");
        return false;
    }
    return true;
}

void EngineHost::SetScreenSize(int width, int height) {
    width_ = width;
    height_ = height;
}

void EngineHost::BeginFrame(const std::function<void(Input&)>& feed) {
    input_.BeginFrame();
    if (feed) feed(input_);
    Canvas::SetScreenSizeAll(world_, width_, height_);
    events_.Process();
}

void EngineHost::Render() {
    BuildDrawList();
    DrawBuiltList();
}

void EngineHost::BuildDrawList() {
    // A canvas made during the step (a scene loaded at its end) is laid out for the window
    // before it is drawn, not at the next frame's start: else its first frame would show it
    // at the canvas's default size.
    Canvas::SetScreenSizeAll(world_, width_, height_);
    ui_.Build(world_, drawList_);
}

bool EngineHost::HoldsBackNewScene() {
    if (!world_.builtSceneAtStepEnd()) return false;
    UploadOneAhead();  // the frame readies what comes, as an idle frame does
    return true;
}

bool EngineHost::RenderFrame() {
    if (HoldsBackNewScene()) return false;
    Render();
    return true;
}

bool EngineHost::DrawIfChanged() {
    if (HoldsBackNewScene()) return false;
    BuildDrawList();
    if (shown_.Matches(drawList_)) {
        // Nothing new to show: the frame uploads ahead all the same, so that a still screen
        // (the boot card) readies what the next ones show.
        UploadOneAhead();
        return false;
    }
    DrawBuiltList();
    shown_.Take(drawList_);
    return true;
}

void EngineHost::DrawBuiltList() {
    if (!renderer_) return;
    UploadOneAhead();
    renderer_->Draw(drawList_);
}

void EngineHost::Render(Color clearColor) {
    BuildDrawList();
    drawList_.clearColor = clearColor;
    DrawBuiltList();
}

void EngineHost::UploadOneAhead() {
    if (!renderer_) return;
    if (std::shared_ptr<Texture> texture = uploads_.TakeNext()) renderer_->UploadAhead(texture);
}

}  // namespace qw
