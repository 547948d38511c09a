#include "platform/web/web_app.hpp"

#include <SDL2/SDL.h>
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/automation/dump_json.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/ui/rect_transform.hpp"
#include "platform/host/engine_host.hpp"
#include "platform/host/frame_stats.hpp"
#include "platform/sdl/desktop_app.hpp"
#include "platform/sdl/sdl_input_mapper.hpp"
#include "platform/web/folder_watch.hpp"

// The page's side (platform/web/library_quarrelwick.js).
extern "C" {
void qw_page_started();
void qw_page_persist();
}

namespace qw {
namespace {

class WebApp {
  public:
    bool Open(const CommandLine& options, const SceneInstaller& install);
    void Frame();
    void OnVisibility(bool hidden);

    std::string Dump() const;
    std::string Locate(const std::string& path) const;
    std::string FindNamed(const std::string& name) const;
    FrameStats& stats() { return stats_; }

  private:
    WindowGeometry Geometry() const;
    std::string RectJson(const GameObject& object) const;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<EngineHost> host_;
    std::unique_ptr<FolderWatch> saves_;
    SdlInputMapper mapper_;
    WindowGeometry geometry_;
    std::vector<SDL_Event> events_;
    FrameStats stats_;
    double lastStart_ = 0;  // ms; 0: the next frame starts the frame clock again
    bool started_ = false;
    bool cancelTouches_ = false;
};

// The app lives as long as the page: the browser calls into it between frames.
WebApp* app = nullptr;

bool WebApp::Open(const CommandLine& options, const SceneInstaller& install) {
    // Touches stay touches: no mouse events made up from them (the mapper would drop them).
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Keys stay with the page unless the canvas has the focus.
    SDL_SetHint(SDL_HINT_EMSCRIPTEN_KEYBOARD_ELEMENT, "#canvas");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("cannot start SDL video: ") + SDL_GetError());
        return false;
    }
    double cssWidth = 0;
    double cssHeight = 0;
    emscripten_get_element_css_size("#canvas", &cssWidth, &cssHeight);
    const int width = std::max(1, static_cast<int>(cssWidth));
    const int height = std::max(1, static_cast<int>(cssHeight));
    window_ = SDL_CreateWindow("Quarrelwick", 0, 0, width, height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        Log::Error(std::string("cannot make the canvas a window: ") + SDL_GetError());
        return false;
    }
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        Log::Error(std::string("cannot make a renderer for the canvas: ") + SDL_GetError());
        return false;
    }

    HostOptions hostOptions;
    hostOptions.assetRoots =
        options.assetRoots.empty() ? std::vector<std::string>{kWebAssetRoot} : options.assetRoots;
    hostOptions.dataDir = options.dataDir.empty() ? kWebDataDir : options.dataDir;
    // The page's own URL handler; a --set from the page's arguments still wins.
    hostOptions.settingOverrides = {std::string("urlHandler=") + kWebUrlHandler};
    hostOptions.settingOverrides.insert(hostOptions.settingOverrides.end(),
                                        options.settings.begin(), options.settings.end());
    host_ = std::make_unique<EngineHost>(hostOptions);
    host_->SetRenderer(std::make_unique<SdlRenderer>(renderer_));
    geometry_ = Geometry();
    host_->SetScreenSize(geometry_.pixelWidth, geometry_.pixelHeight);
    saves_ = std::make_unique<FolderWatch>(hostOptions.dataDir);
    return host_->Start(install);
}

WindowGeometry WebApp::Geometry() const {
    WindowGeometry g;
    SDL_GetWindowSize(window_, &g.width, &g.height);
    if (SDL_GetRendererOutputSize(renderer_, &g.pixelWidth, &g.pixelHeight) != 0) {
        g.pixelWidth = g.width;
        g.pixelHeight = g.height;
    }
    return g;
}

void WebApp::Frame() {
    const double start = emscripten_get_now();
    const double interval = lastStart_ > 0 ? start - lastStart_ : 0;
    // The first frame, and the first after the page was hidden, runs one display frame.
    const float dt = lastStart_ > 0 ? ClampFrameTime(interval / 1000) : 1.f / 60;
    lastStart_ = start;

    events_.clear();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (ScreenNeedsRedraw(e)) host_->ForgetShownFrame();
        events_.push_back(e);
    }
    geometry_ = Geometry();
    host_->SetScreenSize(geometry_.pixelWidth, geometry_.pixelHeight);
    host_->BeginFrame([&](Input& input) {
        if (cancelTouches_) {
            mapper_.CancelAll(input);
            cancelTouches_ = false;
        }
        for (const SDL_Event& ev : events_) mapper_.Handle(ev, input, geometry_);
    });
    host_->Step(dt);
    // The clock and the animations ran; a list that draws what the canvas shows already is
    // neither drawn nor presented, and the browser keeps showing the canvas as it is.
    const bool draw = host_->DrawIfChanged();
    if (draw) SDL_RenderPresent(renderer_);
    stats_.Add(emscripten_get_now() - start, interval, draw);

    if (saves_->Changed()) qw_page_persist();
    if (!started_) {
        started_ = true;
        qw_page_started();
    }
}

void WebApp::OnVisibility(bool hidden) {
    if (!hidden) return;
    // Nothing runs while hidden; the frame that comes back starts the frame clock again and
    // lets go of every finger that was down.
    lastStart_ = 0;
    cancelTouches_ = true;
    if (saves_ && saves_->Changed()) qw_page_persist();
}

std::string WebApp::Dump() const {
    const World& world = host_->world();
    std::string out = "{\"frame\":" + std::to_string(world.time().frameCount) +
                      ",\"time\":" + JsonNumber(world.time().time) + ",\"size\":" +
                      JsonString(std::to_string(geometry_.pixelWidth) + "x" +
                                 std::to_string(geometry_.pixelHeight));
    for (const AutomationRegistry::DumpField& f : host_->automation().dumpFields()) {
        std::string value;
        try {
            value = f.jsonValue();
        } catch (const std::exception& ex) {
            value = JsonString(std::string("failed: ") + ex.what());
        }
        out += "," + JsonString(f.name) + ":" + value;
    }
    return out + "}";
}

// {"found":true,"active":bool,"x","y","width","height"}: the object's rectangle in CSS pixels
// of the canvas (origin top-left, y down), its corners as transformed into the world, zoom and
// pan included; {"found":false} for an object without a rectangle.
std::string WebApp::RectJson(const GameObject& object) const {
    const RectTransform* rect = object.GetComponent<RectTransform>();
    if (!rect) return "{\"found\":false}";
    Vec3 corners[4];
    rect->GetWorldCorners(corners);
    const float ratio = geometry_.width > 0 ? static_cast<float>(geometry_.pixelWidth) /
                                                  static_cast<float>(geometry_.width)
                                            : 1.f;
    float left = corners[0].x;
    float right = corners[0].x;
    float bottom = corners[0].y;
    float top = corners[0].y;
    for (const Vec3& c : corners) {
        left = std::min(left, c.x);
        right = std::max(right, c.x);
        bottom = std::min(bottom, c.y);
        top = std::max(top, c.y);
    }
    const float height = static_cast<float>(geometry_.pixelHeight);
    return std::string("{\"found\":true,\"active\":") +
           (object.activeInHierarchy() ? "true" : "false") +
           ",\"x\":" + JsonNumber(left / ratio, 2) +
           ",\"y\":" + JsonNumber((height - top) / ratio, 2) +
           ",\"width\":" + JsonNumber((right - left) / ratio, 2) +
           ",\"height\":" + JsonNumber((top - bottom) / ratio, 2) + "}";
}

std::string WebApp::Locate(const std::string& path) const {
    const GameObject* object = host_->world().Find(path);
    return object ? RectJson(*object) : "{\"found\":false}";
}

// [{"path", "rect"}] of every shown object of that name, in scene order.
std::string WebApp::FindNamed(const std::string& name) const {
    std::string out = "[";
    const std::function<void(const GameObject&, const std::string&)> visit =
        [&](const GameObject& o, const std::string& parentPath) {
            if (!o.activeInHierarchy()) return;
            const std::string path = parentPath.empty() ? o.name() : parentPath + "/" + o.name();
            if (o.name() == name) {
                out += (out.size() > 1 ? "," : "") + std::string("{\"path\":") + JsonString(path) +
                       ",\"rect\":" + RectJson(o) + "}";
            }
            for (std::size_t i = 0; i < o.childCount(); ++i) visit(*o.child(i), path);
        };
    const World& world = host_->world();
    for (std::size_t i = 0; i < world.rootCount(); ++i) visit(*world.root(i), "");
    return out + "]";
}

void RunFrame(void*) {
    app->Frame();
}

EM_BOOL OnVisibilityChange(int, const EmscriptenVisibilityChangeEvent* event, void*) {
    if (app) app->OnVisibility(event->hidden != 0);
    return EM_FALSE;
}

std::string& Reply() {
    static std::string reply;
    return reply;
}

}  // namespace

int RunWeb(const CommandLine& options, const SceneInstaller& install) {
    app = new WebApp();
    if (!app->Open(options, install)) return 1;
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, OnVisibilityChange);
    // Returns to the browser at once; main's stack is gone from here on.
    emscripten_set_main_loop_arg(RunFrame, nullptr, 0, EM_TRUE);
    return 0;
}

}  // namespace qw

// What the page (and the browser test) may ask of the running game. The texts stay valid
// until the next call.
extern "C" {

EMSCRIPTEN_KEEPALIVE const char* qw_web_dump() {
    qw::Reply() = qw::app ? qw::app->Dump() : "null";
    return qw::Reply().c_str();
}

EMSCRIPTEN_KEEPALIVE const char* qw_web_locate(const char* path) {
    qw::Reply() = qw::app && path ? qw::app->Locate(path) : "{\"found\":false}";
    return qw::Reply().c_str();
}

EMSCRIPTEN_KEEPALIVE const char* qw_web_find(const char* name) {
    qw::Reply() = qw::app && name ? qw::app->FindNamed(name) : "[]";
    return qw::Reply().c_str();
}

EMSCRIPTEN_KEEPALIVE const char* qw_web_frame_stats(int clear) {
    if (!qw::app) return "null";
    qw::Reply() = qw::app->stats().Json();
    if (clear) qw::app->stats().Clear();
    return qw::Reply().c_str();
}

}  // extern "C"
