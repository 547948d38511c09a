// Drawing one full 1080 x 1920 frame on the headless (software) renderer: two 1040 x 780
// pictures, 100 sprites and 20 text labels. The engine's way (the UI built into a draw list,
// drawn by SdlRenderer) beside a bare SDL program drawing the same textures with
// SDL_RenderCopy, and the ratio of the two.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/resources.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/sdl/sdl_renderer.hpp"
#include "engine/sdl/ttf_text_rasterizer.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_renderer.hpp"
#include "platform/host/engine_host.hpp"

namespace {

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;
constexpr int kSprites = 100;
constexpr int kLabels = 20;
constexpr int kFontSize = 40;

std::shared_ptr<qw::Texture> Pattern(int w, int h, unsigned seed) {
    auto tex = qw::Texture::Create(w, h, "pattern" + std::to_string(seed));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint8_t* p = tex->Pixel(x, y);
            p[0] = static_cast<std::uint8_t>((x * 7 + seed * 40) & 0xff);
            p[1] = static_cast<std::uint8_t>((y * 5 + seed * 90) & 0xff);
            p[2] = static_cast<std::uint8_t>(((x ^ y) + seed) & 0xff);
            p[3] = 255;
        }
    tex->Touch();
    return tex;
}

// What both programs draw, in window pixels (top-left origin).
struct Item {
    std::shared_ptr<qw::Texture> texture;
    SDL_Rect rect;
};

struct Content {
    std::shared_ptr<qw::Texture> pictureA = Pattern(1040, 780, 1);
    std::shared_ptr<qw::Texture> pictureB = Pattern(1040, 780, 2);
    std::vector<std::shared_ptr<qw::Texture>> spriteTextures = {Pattern(64, 64, 3),
                                                                Pattern(64, 64, 4)};
    std::vector<Item> pictures;
    std::vector<Item> sprites;
    std::vector<std::string> labels;
    std::vector<SDL_Rect> labelRects;

    Content() {
        pictures = {{pictureA, {20, 80, 1040, 780}}, {pictureB, {20, 900, 1040, 780}}};
        for (int i = 0; i < kSprites; ++i) {
            const int x = 30 + (i % 10) * 104;
            const int y = 120 + (i / 10) * 170;
            sprites.push_back({spriteTextures[static_cast<std::size_t>(i % 2)], {x, y, 64, 64}});
        }
        for (int i = 0; i < kLabels; ++i) {
            labels.push_back("Label " + std::to_string(i) + ": the quick brown fox");
            labelRects.push_back({40, 1700 + (i % 4) * 50, 1000, 50});
        }
    }
};

// The engine's scene of the same content.
struct EngineScene {
    qw::Resources resources{qw::EngineHost::BuildAssetRoots()};
    qw::TtfTextRasterizer text{resources};
    qw::World world;
    qw::UiRenderer ui;
    qw::DrawList list;
    std::unique_ptr<qw::SdlRenderer> renderer = qw::SdlRenderer::CreateHeadless(kWidth, kHeight);

    explicit EngineScene(const Content& c) {
        world.SetService<qw::TextRasterizer>(&text);
        qw::Canvas* canvas = qw::Canvas::Create(world);
        canvas->SetScreenSize(kWidth, kHeight);
        const auto place = [&](const std::string& name, const SDL_Rect& r) {
            qw::GameObject* obj = qw::CreateUiObject(canvas->gameObject(), name);
            auto* rt = obj->GetComponent<qw::RectTransform>();
            rt->SetAnchors({0, 1}, {0, 1});
            rt->SetPivot({0, 1});
            rt->SetSizeDelta({static_cast<float>(r.w), static_cast<float>(r.h)});
            rt->SetAnchoredPosition({static_cast<float>(r.x), -static_cast<float>(r.y)});
            return obj;
        };
        const auto image = [&](const Item& item, const std::string& name) {
            place(name, item.rect)->AddComponent<qw::Image>()->sprite =
                qw::Sprite::FromTexture(item.texture, name);
        };
        for (const Item& p : c.pictures) image(p, "picture");
        for (const Item& s : c.sprites) image(s, "sprite");
        for (std::size_t i = 0; i < c.labels.size(); ++i) {
            auto* t = place("label", c.labelRects[i])->AddComponent<qw::Text>();
            t->text = c.labels[i];
            t->fontSize = kFontSize;
        }
        Frame();  // texts rasterized and textures uploaded once
    }

    void Frame() {
        ui.Build(world, list);
        renderer->Draw(list);
    }
};

// A bare SDL program: the same textures uploaded once, drawn with SDL_RenderCopy.
struct BareScene {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    std::vector<std::pair<SDL_Texture*, SDL_Rect>> draws;
    std::vector<SDL_Texture*> owned;

    BareScene(const Content& c, qw::TextRasterizer& text) {
        const auto upload = [&](const qw::Texture& t) {
            SDL_Texture* tex = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32,
                                                 SDL_TEXTUREACCESS_STATIC, t.width, t.height);
            SDL_UpdateTexture(tex, nullptr, t.rgba.data(), t.width * 4);
            SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
            owned.push_back(tex);
            return tex;
        };
        SDL_Texture* a = upload(*c.pictureA);
        SDL_Texture* b = upload(*c.pictureB);
        draws.push_back({a, c.pictures[0].rect});
        draws.push_back({b, c.pictures[1].rect});
        std::vector<SDL_Texture*> spriteTex;
        for (const auto& t : c.spriteTextures) spriteTex.push_back(upload(*t));
        for (std::size_t i = 0; i < c.sprites.size(); ++i)
            draws.push_back({spriteTex[i % 2], c.sprites[i].rect});
        for (std::size_t i = 0; i < c.labels.size(); ++i) {
            qw::TextRequest req;
            req.text = c.labels[i];
            req.size = kFontSize;
            const auto glyphs = text.Rasterize(req);
            SDL_Rect r = c.labelRects[i];
            r.w = glyphs->width;
            r.h = glyphs->height;
            draws.push_back({upload(*glyphs), r});
        }
    }
    ~BareScene() {
        for (SDL_Texture* t : owned) SDL_DestroyTexture(t);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    BareScene(const BareScene&) = delete;
    BareScene& operator=(const BareScene&) = delete;

    void Frame() {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        for (const auto& [tex, rect] : draws) SDL_RenderCopy(renderer, tex, nullptr, &rect);
        SDL_RenderFlush(renderer);
    }
};

struct Bench {
    qw::LogCapture quiet;  // the stand-in font, when the build has none, is reported
    Content content;
    EngineScene engine{content};
    BareScene bare{content, engine.text};
};

void BM_RenderFrame_Engine(benchmark::State& state) {
    Bench b;
    for (auto _ : state) {
        b.engine.Frame();
        benchmark::DoNotOptimize(b.engine.list.commands.data());
    }
    state.counters["draw_commands"] = static_cast<double>(b.engine.list.commands.size());
}
BENCHMARK(BM_RenderFrame_Engine)->Unit(benchmark::kMillisecond);

void BM_RenderFrame_BareSdl(benchmark::State& state) {
    Bench b;
    for (auto _ : state) b.bare.Frame();
}
BENCHMARK(BM_RenderFrame_BareSdl)->Unit(benchmark::kMillisecond);

// Both, frame about frame, so the ratio compares like with like.
void BM_RenderFrame_Ratio(benchmark::State& state) {
    Bench b;
    using Clock = std::chrono::steady_clock;
    double engineSeconds = 0, bareSeconds = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        b.engine.Frame();
        const auto t1 = Clock::now();
        b.bare.Frame();
        const auto t2 = Clock::now();
        engineSeconds += std::chrono::duration<double>(t1 - t0).count();
        bareSeconds += std::chrono::duration<double>(t2 - t1).count();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["engine_ms"] = engineSeconds / n * 1e3;
    state.counters["bare_sdl_ms"] = bareSeconds / n * 1e3;
    state.counters["engine_over_bare"] = bareSeconds > 0 ? engineSeconds / bareSeconds : 0;
}
BENCHMARK(BM_RenderFrame_Ratio)->Unit(benchmark::kMillisecond);

}  // namespace
