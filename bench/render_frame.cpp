// Drawing the game's real frames on the headless (software) renderer: the draw lists of a level
// in play (a find's star flight on its way), the clouds over the comic, the comic, the
// interstitial ad over the level won, and the level won, each at 540 x 960 and 1080 x 1920, taken
// from the game played headless. Each is drawn by the engine (SdlRenderer::Draw of the list) and,
// in the same iteration, by a bare SDL program that was handed the same textures and rectangles: it
// uploaded them once, draws each upright rectangle with SDL_RenderCopyEx (mirrored ones with a
// flip), copies opaque textures without blending, and sends only what is not an upright rectangle
// to SDL_RenderGeometry. Reported per frame kind and size: p50, p99 and the worst of both, and
// engine over bare at the median.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/upright_quad.hpp"
#include "engine/sdl/sdl_renderer.hpp"
#include "platform/headless/headless_session.hpp"
#include "platform/headless/script.hpp"
#include "platform/headless/script_runner.hpp"
#include "platform/host/engine_host.hpp"
#include "platform/host/scratch_folder.hpp"
#include "platform/main/install_game.hpp"

namespace {

// The first run played to each frame kind; the draw list is taken after the script's lines.
struct Stage {
    // Key of the captured list, and also the source name given to the script parser.
    const char* frame;
    const char* script;
};
// Order matters: the scripts run one after another in a single session, each going on from where
// the last one stopped. The comic is therefore taken after 2.4 + 4 script seconds, and the
// interstitial needs difference 1 already found by the play stage.
constexpr Stage kStages[] = {
    {"clouds", "seconds 2.4"},
    {"comic", "seconds 4"},
    {"play", "seconds 8\ntap-difference 1 B\nseconds 0.3"},
    {"interstitial",
     "seconds 1.2\ntap-difference 2 B\nseconds 1\ntap-difference 3 B\nseconds 1\n"
     "tap-difference 4 B\nseconds 1\ntap-difference 5 B\nseconds 7"},
    {"complete", "click AdLayer/houseAd/close\nseconds 4"},
};

// The game played headless at one size, its draw list kept at each stage (with the textures
// it names, which stay alive with it).
std::map<std::string, qw::DrawList> CaptureFrames(int width, int height) {
    qw::LogCapture quiet;
    qw::ScratchFolder folder("qw-bench-render-");
    qw::HostOptions options;
    options.headless = true;
    options.dataDir = folder.path();
    qw::EngineHost host(options);
    host.SetScreenSize(width, height);
    qw::HeadlessSession session(host, 1.f / 60.f);
    std::map<std::string, qw::DrawList> frames;
    // An empty map makes Frame return null, and the benchmark then skips with an error.
    if (!host.Start([](qw::EngineHost& h) { return qw::game::InstallGame(h.world()); }))
        return frames;
    for (const Stage& stage : kStages) {
        const qw::Script script = qw::ParseScript(stage.script, stage.frame, &host.automation());
        qw::ScriptRunner runner(session, [](const std::string&) {});
        // A stage that fails ends the capture but keeps the frames taken before it, since the
        // later stages depend on the state this one should have reached.
        if (!script.ok() || !runner.Run(script).empty()) return frames;
        host.BuildDrawList();
        frames[stage.frame] = host.drawList();
    }
    return frames;
}

// The first call for a size plays the whole game once and keeps all its stages, so later
// benchmarks of that size only look theirs up. The returned pointer stays valid because the cache
// is static and map nodes do not move. An empty capture is not remembered as a failure: the next
// call plays again.
const qw::DrawList* Frame(const std::string& name, int width, int height) {
    static std::map<std::pair<int, int>, std::map<std::string, qw::DrawList>> cache;
    auto& frames = cache[{width, height}];
    if (frames.empty()) frames = CaptureFrames(width, height);
    const auto it = frames.find(name);
    return it == frames.end() ? nullptr : &it->second;
}

// Looks at the alpha byte of each four-byte pixel. A single value below 255 makes the whole
// texture need blending; a texture with no pixels counts as opaque.
bool Opaque(const qw::Texture& t) {
    for (std::size_t i = 3; i < t.rgba.size(); i += 4)
        if (t.rgba[i] != 255) return false;
    return true;
}

// Adding 0.5 rounds to the nearest byte: 0.5 becomes 127.5 + 0.5 = 128, and 1 becomes 255.5, cut
// to 255. The clamp keeps the result inside the range of a byte.
Uint8 Byte(float v) {
    return static_cast<Uint8>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f);
}

// A bare SDL program drawing what the list shows, everything worked out once beforehand.
class BareProgram {
  public:
    // The renderer must exist before planning, as Plan uploads textures to it, and it draws into
    // the surface. Both are therefore set up in the initializers, in the order the members are
    // declared.
    BareProgram(const qw::DrawList& list, int width, int height)
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_XBGR8888)),
          renderer_(SDL_CreateSoftwareRenderer(surface_)) {
        for (const qw::DrawCommand& cmd : list.commands) Plan(cmd);
    }
    // Textures go first, because destroying the renderer would free them too, and the surface goes
    // last, because the renderer draws into it.
    ~BareProgram() {
        for (auto& [texture, sdl] : textures_) SDL_DestroyTexture(sdl);
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }
    // A copy would destroy the same SDL objects twice.
    BareProgram(const BareProgram&) = delete;
    BareProgram& operator=(const BareProgram&) = delete;

    void Frame() {
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        for (const Op& op : ops_) {
            // The clip is renderer state that outlives an operation, so an unclipped one has to
            // clear what the one before it set.
            SDL_RenderSetClipRect(renderer_, op.clipped ? &op.clip : nullptr);
            if (op.kind == Op::Copy) {
                // Tint, alpha and blend mode belong to the texture, which several operations may
                // share, so they are set again for each copy.
                SDL_SetTextureColorMod(op.texture, op.r, op.g, op.b);
                SDL_SetTextureAlphaMod(op.texture, op.a);
                SDL_SetTextureBlendMode(op.texture, op.blend);
                SDL_RenderCopyExF(renderer_, op.texture, &op.src, &op.dst, 0, nullptr, op.flip);
            } else if (op.kind == Op::Fill) {
                SDL_SetRenderDrawBlendMode(renderer_, op.blend);
                SDL_SetRenderDrawColor(renderer_, op.r, op.g, op.b, op.a);
                SDL_RenderFillRectF(renderer_, &op.dst);
            } else {
                // SDL_RenderGeometry takes colours from the vertices and ignores the texture's
                // tint and alpha. The blend mode comes from the texture when there is one and from
                // the renderer otherwise, so both are set.
                if (op.texture) SDL_SetTextureBlendMode(op.texture, SDL_BLENDMODE_BLEND);
                SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
                SDL_RenderGeometry(renderer_, op.texture, op.vertices.data(),
                                   static_cast<int>(op.vertices.size()), nullptr, 0);
            }
        }
        // SDL may queue draw calls. Flushing carries them out here, so that their cost falls
        // inside the measured time.
        SDL_RenderFlush(renderer_);
    }

  private:
    // One planned draw call. Copy uses the source, destination, flip and colour; Fill uses the
    // destination and colour; Triangles uses only the vertices, which carry their own colours.
    // Texture, blend mode and clip default to none, blending and unclipped.
    struct Op {
        enum Kind { Copy, Fill, Triangles } kind = Copy;
        SDL_Texture* texture = nullptr;
        SDL_Rect src{};
        SDL_FRect dst{};
        SDL_RendererFlip flip = SDL_FLIP_NONE;
        SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
        Uint8 r = 255, g = 255, b = 255, a = 255;
        bool clipped = false;
        SDL_Rect clip{};
        std::vector<SDL_Vertex> vertices;
    };

    // Returns the one SDL texture made for each engine texture, keyed by its address. The opaque
    // flag is set on every call, also when the texture is already there, because Plan needs it for
    // each command.
    SDL_Texture* Upload(const std::shared_ptr<qw::Texture>& t, bool& opaque) {
        opaque = Opaque(*t);
        auto it = textures_.find(t.get());
        if (it != textures_.end()) return it->second;
        // Both formats take four bytes per pixel, so the same pixel data and row length serve
        // either; the opaque one ignores the fourth byte.
        SDL_Texture* sdl =
            SDL_CreateTexture(renderer_, opaque ? SDL_PIXELFORMAT_XBGR8888 : SDL_PIXELFORMAT_RGBA32,
                              SDL_TEXTUREACCESS_STATIC, t->width, t->height);
        SDL_UpdateTexture(sdl, nullptr, t->rgba.data(), t->width * 4);
        SDL_SetTextureScaleMode(sdl, SDL_ScaleModeLinear);
        textures_[t.get()] = sdl;
        return sdl;
    }

    void Plan(const qw::DrawCommand& cmd) {
        bool opaque = false;
        SDL_Texture* texture = cmd.texture ? Upload(cmd.texture, opaque) : nullptr;
        const int tw = cmd.texture ? cmd.texture->width : 0;
        const int th = cmd.texture ? cmd.texture->height : 0;
        Op base;
        base.texture = texture;
        if (cmd.clip) {
            base.clipped = true;
            // Rounds the clip outwards to whole pixels so that no partly covered edge is lost. For
            // x = 10.4 and w = 20.2 the left edge is 10, the right edge is 31 and the width is 21.
            const int x0 = static_cast<int>(std::floor(cmd.clipRect.x));
            const int y0 = static_cast<int>(std::floor(cmd.clipRect.y));
            base.clip = {x0, y0, static_cast<int>(std::ceil(cmd.clipRect.x + cmd.clipRect.w)) - x0,
                         static_cast<int>(std::ceil(cmd.clipRect.y + cmd.clipRect.h)) - y0};
        }
        // Gathers neighbouring loose triangles into one operation. It starts as a copy of the
        // base, so it has the command's texture and clip.
        Op triangles = base;
        triangles.kind = Op::Triangles;
        const auto flushTriangles = [&] {
            if (triangles.vertices.empty()) return;
            ops_.push_back(triangles);
            triangles.vertices.clear();
        };
        qw::UprightQuad q;
        // Steps by six indices for a rectangle and three for a triangle. Leftover indices that do
        // not fill a triangle are ignored.
        for (std::size_t i = 0; i + 2 < cmd.indices.size();) {
            if (qw::FindUprightQuad(cmd, i, tw, th, q)) {
                // Triangles gathered so far come earlier in the list, so they must be queued
                // before this rectangle or the drawing order would change.
                flushTriangles();
                Op op = base;
                op.kind = texture ? Op::Copy : Op::Fill;
                op.dst = {q.dst.x, q.dst.y, q.dst.w, q.dst.h};
                op.src = {q.srcX, q.srcY, q.srcW, q.srcH};
                op.flip = static_cast<SDL_RendererFlip>((q.mirrorX ? SDL_FLIP_HORIZONTAL : 0) |
                                                        (q.mirrorY ? SDL_FLIP_VERTICAL : 0));
                op.r = Byte(q.color.r);
                op.g = Byte(q.color.g);
                op.b = Byte(q.color.b);
                op.a = Byte(q.color.a);
                // Blending is skipped only if neither the texture nor the tint lets anything
                // through. An opaque picture tinted with alpha 0.5 gets a byte of 128 and is still
                // blended.
                op.blend = (texture ? opaque : true) && op.a == 255 ? SDL_BLENDMODE_NONE
                                                                    : SDL_BLENDMODE_BLEND;
                ops_.push_back(op);
                i += 6;
                continue;
            }
            for (std::size_t k = 0; k < 3; ++k) {
                // Vertices are written out in index order, since the geometry call is given no
                // index list; a vertex shared by two triangles is stored twice.
                const qw::DrawVertex& v =
                    cmd.vertices[static_cast<std::size_t>(cmd.indices[i + k])];
                triangles.vertices.push_back(
                    {{v.pos.x, v.pos.y},
                     {Byte(v.color.r), Byte(v.color.g), Byte(v.color.b), Byte(v.color.a)},
                     {v.uv.x, v.uv.y}});
            }
            i += 3;
        }
        flushTriangles();
    }

    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
    std::map<const qw::Texture*, SDL_Texture*> textures_;
    std::vector<Op> ops_;
};

// Takes the sample nearest to the rank, without interpolating: for five samples the median is
// index 2 + 0.5, cut to 2. The vector is passed by value, so sorting leaves the caller's samples
// in their order. No samples give 0.
double Quantile(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1,
                      static_cast<std::size_t>(q * static_cast<double>(v.size() - 1) + 0.5))];
}

void BM_RenderFrame(benchmark::State& state, const char* frame, int width, int height) {
    const qw::DrawList* list = Frame(frame, width, height);
    if (!list || list->commands.empty()) {
        state.SkipWithError("the frame could not be played to (is the book generated?)");
        return;
    }
    qw::LogCapture quiet;
    auto engine = qw::SdlRenderer::CreateHeadless(width, height);
    BareProgram bare(*list, width, height);
    engine->Draw(*list);  // textures uploaded once, like the bare program's
    bare.Frame();
    using Clock = std::chrono::steady_clock;
    std::vector<double> engineMs, bareMs;
    for (auto _ : state) {
        // Both draws lie in one iteration, so the time the library reports covers their sum; these
        // clock readings tell them apart.
        const auto t0 = Clock::now();
        engine->Draw(*list);
        const auto t1 = Clock::now();
        bare.Frame();
        const auto t2 = Clock::now();
        engineMs.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        bareMs.push_back(std::chrono::duration<double, std::milli>(t2 - t1).count());
    }
    const double engineP50 = Quantile(engineMs, 0.5), bareP50 = Quantile(bareMs, 0.5);
    state.counters["engine_p50_ms"] = engineP50;
    state.counters["engine_p99_ms"] = Quantile(engineMs, 0.99);
    state.counters["engine_max_ms"] = Quantile(engineMs, 1);
    state.counters["bare_p50_ms"] = bareP50;
    state.counters["bare_p99_ms"] = Quantile(bareMs, 0.99);
    state.counters["bare_max_ms"] = Quantile(bareMs, 1);
    state.counters["engine_over_bare"] = bareP50 > 0 ? engineP50 / bareP50 : 0;
    // Counts from the last draw stand for the whole run, as the same list is drawn each time.
    const qw::SdlRenderer::DrawCounts& c = engine->lastDrawCounts();
    state.counters["copies"] = c.copies;
    state.counters["triangles"] = c.triangles;
}

// The argument becomes both part of the benchmark's name and the string looked up among the
// captured frames, so it must match a name in kStages; otherwise the benchmark is skipped.
#define QW_RENDER_FRAME(frame)                                               \
    BENCHMARK_CAPTURE(BM_RenderFrame, frame##_540x960, #frame, 540, 960)     \
        ->Unit(benchmark::kMillisecond);                                     \
    BENCHMARK_CAPTURE(BM_RenderFrame, frame##_1080x1920, #frame, 1080, 1920) \
        ->Unit(benchmark::kMillisecond)

QW_RENDER_FRAME(play);
QW_RENDER_FRAME(clouds);
QW_RENDER_FRAME(comic);
QW_RENDER_FRAME(interstitial);
QW_RENDER_FRAME(complete);

}  // namespace
