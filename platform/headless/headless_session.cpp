/*
 * Runs the engine host frame by frame for scripted play, and answers questions about what is on
 * screen. Pointer input queued in pending_ is handed to the host's Input by Feed during
 * BeginFrame, so a click has no effect until a frame is run. The queries work on scene paths, the
 * canvases' object trees and the dump fields this session registers with the host's automation
 * registry. Methods that return a string use one convention: empty means success and any other
 * text is the error, with results going to reference parameters. Hooks and dump fields capture
 * this session and use its host by reference, so the host must outlive the session and the fields
 * must not be evaluated after it is gone.
 */
#include "platform/headless/headless_session.hpp"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/automation/dump_json.hpp"
#include "engine/core/world.hpp"
#include "engine/render/texture.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/events/pointer_events.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "platform/headless/script.hpp"
#include "platform/host/engine_host.hpp"

namespace qw {
namespace {

using Json = nlohmann::ordered_json;

// Zero-padded so the text has a constant shape: month 3 prints as "03" and hour 7 as "07". The
// script's "clock set" reads the same two-part layout.
std::string ClockText(const LocalDateTime& t) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour,
                  t.minute, t.second);
    return buf;
}

// Returns an error text, or empty when the folder is there. A folder that already exists is not an
// error for create_directories.
std::string MakeFolderFor(const std::string& file) {
    const std::filesystem::path parent = std::filesystem::path(file).parent_path();
    // A bare name such as "dump.json" has no parent and goes to the current folder. Asking for an
    // empty path to be created would fail, so it is skipped.
    if (parent.empty()) return {};
    std::error_code ec;
    std::filesystem::create_directories(parent, ec);
    if (ec) return "cannot make folder '" + parent.string() + "': " + ec.message();
    return {};
}

}  // namespace

HeadlessSession::HeadlessSession(EngineHost& host, float frameTime, bool drawEveryFrame,
                                 FrameLog* frameLog)
    : host_(host),
      runner_(host.world(), frameTime, &host.fakeClock()),
      frameLog_(frameLog),
      drawEveryFrame_(drawEveryFrame) {
    // The timer starts ahead of BeginFrame so that feeding the input counts as part of the step.
    // Feed is passed as a callback, which leaves it to the host to choose the point in the frame
    // where input arrives.
    runner_.AddBeforeFrame([this] {
        frameTimer_.Start();
        host_.BeginFrame([this](Input&) { Feed(); });
    });
    // The step is the input and the world's step; what follows is the frame's draw.
    runner_.AddAfterFrame([this] { frameTimer_.EndStep(); });
    // The result is kept for the log hook below. Without drawEveryFrame this hook is not added,
    // drewFrame_ stays false, and the log records the frame as not drawn.
    if (drawEveryFrame) runner_.AddAfterFrame([this] { drewFrame_ = host_.RenderFrame(); });
    // The phase is read after the clock stops: it is not part of the frame's work.
    if (frameLog_)
        runner_.AddAfterFrame([this] {
            // Times are copied out before PhaseOf runs, so whatever PhaseOf costs cannot show up
            // in them.
            const FrameTimes times = frameTimer_.Times();
            frameLog_->Add(static_cast<long long>(world().time().frameCount), times,
                           drawEveryFrame_ && drewFrame_, FrameLog::PhaseOf(host_.automation()));
        });
    // ParseScript looks among the built-ins first, so a game command with one of these names could
    // not be reached from a script.
    for (const BuiltinCommand& c : BuiltinCommands()) host_.automation().Reserve(c.name);
    AddBuiltinFields();
}

World& HeadlessSession::world() {
    return host_.world();
}

ReferenceMapping HeadlessSession::mapping() const {
    // Reference points are read off the first canvas, the one the game lays its screens on.
    const std::vector<Canvas*> canvases = Canvas::FindAll(host_.world());
    // Without a canvas there is no inset to read, so the mapping uses the plain window size and an
    // inset of 0.
    return {host_.screenWidth(), host_.screenHeight(),
            canvases.empty() ? 0.f : canvases.front()->bottomInset()};
}

// Replays the queue in the order it was delivered, which keeps a down, its moves and its up in
// sequence within one frame. Actions fall into three groups: those tied to no pointer id, the
// mouse, and touches. The queue is emptied at the end so nothing is replayed on the next frame.
void HeadlessSession::Feed() {
    Input& input = host_.input();
    for (const PointerInput& p : pending_) {
        switch (p.action) {
            // Wheel and zoom calls carry no position of their own, so the mouse is moved first to
            // set where they apply. The continue goes on with the for loop and bypasses the mouse
            // and touch code below.
            case PointerAction::Scroll:
                input.MouseMove(p.screen);
                input.MouseScroll(p.amount);
                continue;
            case PointerAction::Zoom:
                input.MouseMove(p.screen);
                input.PointerZoom(p.amount);
                continue;
            case PointerAction::Back:
                input.BackPressed();
                continue;
            default:
                break;
        }
        if (p.pointer == kMousePointerId) {
            if (p.action == PointerAction::Move) {
                input.MouseMove(p.screen);
            } else {
                // Move was handled above and the pointerless actions have already left the loop,
                // so the flag tells a press (true) from a release (false). The button is always 0.
                input.MouseButton(p.screen, p.action == PointerAction::Down, 0);
            }
            continue;
        }
        switch (p.action) {
            case PointerAction::Down:
                input.TouchDown(p.pointer, p.screen);
                break;
            case PointerAction::Move:
                input.TouchMove(p.pointer, p.screen);
                break;
            case PointerAction::Up:
                input.TouchUp(p.pointer, p.screen);
                break;
            default:
                break;
        }
    }
    pending_.clear();
}

// Leaves out untouched when it returns false. The object need not be visible; callers that care
// check this themselves, as Click does through Hidden.
bool HeadlessSession::ScreenRectOf(const GameObject& obj, Rect& out) {
    const auto* rt = obj.GetComponent<RectTransform>();
    if (!rt) return false;
    // Laid out for this window even before the first frame.
    Canvas::SetScreenSizeAll(world(), host_.screenWidth(), host_.screenHeight());
    Vec3 corners[4];
    rt->GetWorldCorners(corners);
    // Taking the extremes of all four corners keeps the size positive for a rotated or mirrored
    // object. Corners spanning x 10 to 110 and y 20 to 60 give {10, 20, 100, 40}.
    Vec2 lo = corners[0].xy(), hi = corners[0].xy();
    for (const Vec3& c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    out = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    return true;
}

// Sets obj even when the object is hidden, and to null when the path finds nothing, so callers may
// use obj only after an empty result.
std::string HeadlessSession::Hidden(const std::string& path, GameObject*& obj) {
    obj = world().Find(path);
    if (!obj) return "no object '" + path + "'";
    // An object being destroyed can still be found and still be active, so it is ruled out
    // separately.
    auto shown = [](const GameObject& o) { return o.activeInHierarchy() && !o.isDestroying(); };
    if (shown(*obj)) return {};
    std::string error = "'" + path + "' is hidden";
    // Most often the inactive sample of a template, its live copy beside it.
    if (const GameObject* parent = obj->parent()) {
        for (std::size_t i = 0; i < parent->childCount(); ++i) {
            const GameObject* sibling = parent->child(i);
            if (sibling != obj && sibling->name() == obj->name() && shown(*sibling))
                return error + " ('" + sibling->Path() + "' of the same name is shown)";
        }
    }
    return error;
}

// Hidden has to succeed before obj is dereferenced. An empty result means the tap was sent to the
// centre, not that this object received it: something lying over it is not looked for here.
std::string HeadlessSession::Click(const std::string& path) {
    GameObject* obj = nullptr;
    if (std::string error = Hidden(path, obj); !error.empty()) return error;
    Rect r;
    if (!ScreenRectOf(*obj, r)) return "'" + path + "' is not a UI object (no RectTransform)";
    TapScreen(r.Center());
    return {};
}

std::string HeadlessSession::LabelText(const std::string& path, std::string& text) {
    GameObject* obj = nullptr;
    if (std::string error = Hidden(path, obj); !error.empty()) return error;
    const Text* label = obj->GetComponent<Text>();
    // The object's own Text wins over one further down, so a button can be named by its own path
    // and its caption is still found.
    if (!label) label = obj->GetComponentInChildren<Text>();
    if (!label) return "'" + path + "' has no text label";
    text = label->text;
    return {};
}

// Each field is a function evaluated anew on every dump, and it must return JSON text, not a plain
// string. That is why text values go through Json(...).dump(), which adds the quotes and escapes.
void HeadlessSession::AddBuiltinFields() {
    AutomationRegistry& reg = host_.automation();
    reg.AddDumpField("frame", [this] { return std::to_string(world().time().frameCount); });
    reg.AddDumpField("time", [this] { return JsonNumber(world().time().time); });
    reg.AddDumpField("clock", [this] { return Json(ClockText(host_.fakeClock().Now())).dump(); });
    reg.AddDumpField("scene", [this] { return std::to_string(world().activeScene()); });
    reg.AddDumpField("size", [this] {
        return Json(std::to_string(host_.screenWidth()) + "x" +
                    std::to_string(host_.screenHeight()))
            .dump();
    });
    // Lists only the direct children of each canvas, the top level of what is up, and not the
    // objects nested in them.
    reg.AddDumpField("shown", [this] {
        Json shown = Json::array();
        for (Canvas* canvas : Canvas::FindAll(world())) {
            const GameObject& root = canvas->gameObject();
            for (std::size_t i = 0; i < root.childCount(); ++i) {
                const GameObject* child = root.child(i);
                if (child->activeInHierarchy() && !child->isDestroying())
                    shown.push_back(child->Path());
            }
        }
        return shown.dump();
    });
    reg.AddDumpField("buttons", [this] {
        Json buttons = Json::array();
        for (Canvas* canvas : Canvas::FindAll(world())) {
            for (Button* b : canvas->gameObject().GetComponentsInChildren<Button>()) {
                // Disabled components and objects on their way out are dropped, but a button that
                // merely refuses input stays in the list with "interactable" false.
                if (!b->isActiveAndEnabled() || b->gameObject().isDestroying()) continue;
                Rect r;
                if (!ScreenRectOf(b->gameObject(), r)) continue;
                // The rectangle is in screen pixels while the dump gives reference points, so the
                // centre is converted before it is rounded to whole numbers.
                const Vec2 at = ScreenToReference(r.Center());
                buttons.push_back({{"path", b->gameObject().Path()},
                                   {"x", std::lround(at.x)},
                                   {"y", std::lround(at.y)},
                                   {"interactable", b->IsInteractable()}});
            }
        }
        return buttons.dump();
    });
    reg.AddDumpField("device", [this] {
        return Json{{"vibrations", host_.device().vibrations()},
                    {"openedUrls", host_.device().openedUrls()}}
            .dump();
    });
    reg.AddDumpField("texts", [this] {
        Json texts = Json::array();
        for (Canvas* canvas : Canvas::FindAll(world()))
            for (Text* t : canvas->gameObject().GetComponentsInChildren<Text>())
                if (t->isActiveAndEnabled() && !t->gameObject().isDestroying())
                    texts.push_back({{"path", t->gameObject().Path()}, {"text", t->text}});
        return texts.dump();
    });
    reg.AddDumpField("audio", [this] {
        const HostAudio& audio = host_.audio();
        auto entry = [](const HostAudio::Played& p) {
            // The time is rounded to milliseconds: 1.23456 becomes 1235 after scaling and
            // rounding, then 1.235.
            return Json{{"clip", p.clip},
                        {"channel", p.channel},
                        {"time", std::round(p.time * 1000) / 1000},
                        {"audible", p.audible}};
        };
        Json sounds = Json::array();
        for (const HostAudio::Played& p : audio.recent()) sounds.push_back(entry(p));
        const std::string music = audio.musicClip();
        // A default-constructed Json is null, so silence shows as null and not as an empty clip
        // name. "last" does the same, which also keeps back() from being called on an empty list.
        return Json{{"music", music.empty() ? Json() : Json(music)},
                    {"musicMuted", audio.IsMusicMuted()},
                    {"soundMuted", audio.IsSoundMuted()},
                    {"paused", audio.IsPaused()},
                    {"played", audio.playedCount()},
                    {"last", audio.recent().empty() ? Json() : entry(audio.recent().back())},
                    {"sounds", sounds}}
            .dump();
    });
}

// Writes json only on success. The ordered JSON type keeps fields in registry order; the default
// nlohmann type would sort them by name.
std::string HeadlessSession::Dump(std::string& json, bool pretty) {
    Json doc = Json::object();
    for (const AutomationRegistry::DumpField& f : host_.automation().dumpFields()) {
        std::string text;
        // A field may throw: nlohmann's dump, for one, throws on text that is not valid UTF-8.
        // Catching it here turns that into an error that names the field.
        try {
            text = f.jsonValue();
        } catch (const std::exception& e) {
            return "dump field '" + f.name + "' failed: " + e.what();
        }
        // The false argument switches off parse exceptions, so bad text comes back as a discarded
        // value and is reported below.
        Json value = Json::parse(text, nullptr, false);
        if (value.is_discarded()) return "dump field '" + f.name + "' is not valid JSON: " + text;
        doc[f.name] = std::move(value);
    }
    json = pretty ? doc.dump(2) : doc.dump();
    return {};
}

// Builds the whole dump and then walks into it, so a failure in any field fails the lookup, even
// when key names a different one.
std::string HeadlessSession::DumpField(const std::string& key, std::string& value) {
    std::string text;
    if (std::string error = Dump(text, false); !error.empty()) return error;
    const Json doc = Json::parse(text);
    // Each step of the pointer: a field of an object, or an element of an array by its index.
    const Json* at = &doc;
    std::string walked;
    // A leading slash is optional: "/level/found" and "level/found" walk the same steps.
    std::size_t start = key.size() > 1 && key[0] == '/' ? 1 : 0;
    while (start <= key.size()) {
        // The last step has no slash after it; find then returns npos and min cuts it to the key's
        // end. start becomes size + 1 and the loop stops. A trailing slash therefore adds one
        // more, empty step.
        const std::size_t slash = std::min(key.find('/', start), key.size());
        std::string step = key.substr(start, slash - start);
        // Decodes in a single pass, and ++i moves past the character just produced. So "~01"
        // becomes "~1" and is not decoded again to "/". A lone "~" stays as it is.
        for (std::size_t i = 0; (i = step.find('~', i)) != std::string::npos; ++i)
            if (i + 1 < step.size() && (step[i + 1] == '0' || step[i + 1] == '1'))
                step.replace(i, 2, step[i + 1] == '1' ? "/" : "~");
        const std::string here = walked.empty() ? step : walked + "/" + step;
        if (at->is_object()) {
            auto it = at->find(step);
            if (it == at->end())
                return walked.empty() ? "no dump field '" + step + "'"
                                      : "dump field '" + walked + "' has no '" + step + "'";
            at = &*it;
        } else if (at->is_array()) {
            char* end = nullptr;
            const unsigned long index = std::strtoul(step.c_str(), &end, 10);
            // strtoul reads an empty step as 0 and wraps a minus sign to a huge number, so both
            // are refused by hand. Trailing characters as in "1x" are caught through end, and an
            // overflowing number comes back as the largest value, which fails the size check.
            if (step.empty() || *end != '\0' || step[0] == '-' || index >= at->size())
                return "dump field '" + walked + "' has no element '" + step + "' (it has " +
                       std::to_string(at->size()) + ")";
            at = &(*at)[index];
        } else {
            return "dump field '" + walked + "' is " + at->dump() + ", it has no '" + step + "'";
        }
        walked = here;
        start = slash + 1;
    }
    // A string loses its quotes here, so the number 5 and the string "5" give the same text.
    value = at->is_string() ? at->get<std::string>() : at->dump();
    return {};
}

std::string HeadlessSession::DumpToFile(const std::string& file) {
    std::string json;
    if (std::string error = Dump(json, true); !error.empty()) return error;
    if (std::string error = MakeFolderFor(file); !error.empty()) return error;
    // Binary mode keeps the line ends as "\n" on every platform.
    std::FILE* f = std::fopen(file.c_str(), "wb");
    if (!f) return "cannot write dump '" + file + "': " + std::strerror(errno);
    json += "\n";
    // The flush brings out errors of buffered data while errno still belongs to the write.
    const bool written =
        std::fwrite(json.data(), 1, json.size(), f) == json.size() && std::fflush(f) == 0;
    // fclose can overwrite errno, so the write's error is saved first. The file is closed whether
    // or not the write succeeded, and the message uses the error of whichever step failed first.
    const int writeError = errno;
    const bool closed = std::fclose(f) == 0;
    if (!written || !closed)
        return "cannot write dump '" + file + "': " + std::strerror(written ? errno : writeError);
    return {};
}

std::string HeadlessSession::Screenshot(const std::string& file) {
    if (!host_.renderer()) return "no renderer to take a screenshot with";
    if (std::string error = MakeFolderFor(file); !error.empty()) return error;
    // Frames may have run without being drawn, so the present state is drawn now. No step is
    // taken, and the world's time does not advance.
    host_.Render();
    if (!host_.renderer()->SavePng(file)) return "cannot write screenshot '" + file + "'";
    return {};
}

std::string HeadlessSession::ExpectWindowCovered() {
    // Pure magenta: nothing of the art set is drawn in it.
    constexpr Color kUndrawn{1, 0, 1, 1};
    if (!host_.renderer()) return "no renderer to draw the window with";
    host_.Render(kUndrawn);
    const std::shared_ptr<Texture> frame = host_.renderer()->ReadPixels();
    if (!frame) return "cannot read the window's pixels";
    int undrawn = 0, firstX = -1, firstY = -1;
    // The box starts inside out, so the first undrawn pixel sets all four sides. Both ends are
    // inclusive: 20 empty bottom rows of a 1280x720 image, counted from the top, give 25600 pixels
    // within (0, 700)-(1279, 719).
    int x0 = frame->width, y0 = frame->height, x1 = -1, y1 = -1;
    for (int y = 0; y < frame->height; ++y) {
        for (int x = 0; x < frame->width; ++x) {
            const std::size_t i = (static_cast<std::size_t>(y) * frame->width + x) * 4;
            // The match is exact and alpha is left out. A pixel whose colour was changed at all by
            // blending counts as drawn.
            if (frame->rgba[i] != 255 || frame->rgba[i + 1] != 0 || frame->rgba[i + 2] != 255)
                continue;
            if (undrawn++ == 0) {
                firstX = x;
                firstY = y;
            }
            x0 = std::min(x0, x);
            y0 = std::min(y0, y);
            x1 = std::max(x1, x);
            y1 = std::max(y1, y);
        }
    }
    // Draws the frame again with the usual clear colour, so the magenta one is not left as the
    // last drawn image.
    host_.Render();
    if (undrawn == 0) return {};
    return std::to_string(undrawn) + " pixels of the " + std::to_string(frame->width) + "x" +
           std::to_string(frame->height) + " window show nothing drawn, the first at (" +
           std::to_string(firstX) + ", " + std::to_string(firstY) + "), all within (" +
           std::to_string(x0) + ", " + std::to_string(y0) + ")-(" + std::to_string(x1) + ", " +
           std::to_string(y1) + ")";
}

}  // namespace qw
