#pragma once
// What SDL itself draws for copies of textures, the reference the renderer's own ways of
// drawing them are held against: a software renderer on a frame like the headless one,
// every texture uploaded as RGBA, each draw one SDL_RenderCopyExF with its tint, flip and clip,
// blended unless the texture is opaque and drawn at full alpha.
#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/draw_list.hpp"
#include "engine/render/texture.hpp"

namespace qw::test {

struct BareCopy {
    std::shared_ptr<Texture> texture;
    SDL_Rect src{};  // texels
    Rect dst;        // window pixels
    Color tint = Color::White();
    bool mirrorX = false, mirrorY = false;
    bool clipped = false;
    Rect clip{};
};

inline bool AllOpaque(const Texture& t) {
    for (std::size_t i = 3; i < t.rgba.size(); i += 4)
        if (t.rgba[i] != 255) return false;
    return true;
}

inline Uint8 Byte(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
}

// The frame SDL draws for copies over clear, as RGBA.
inline std::shared_ptr<Texture> DrawBare(int width, int height, Color clear,
                                         const std::vector<BareCopy>& copies) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    SDL_SetRenderDrawColor(renderer, Byte(clear.r), Byte(clear.g), Byte(clear.b), 255);
    SDL_RenderClear(renderer);
    for (const BareCopy& c : copies) {
        const Texture& t = *c.texture;
        SDL_Texture* tex = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32,
                                             SDL_TEXTUREACCESS_STATIC, t.width, t.height);
        SDL_UpdateTexture(tex, nullptr, t.rgba.data(), t.width * 4);
        SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
        const Uint8 a = Byte(c.tint.a);
        SDL_SetTextureBlendMode(
            tex, AllOpaque(t) && a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(tex, Byte(c.tint.r), Byte(c.tint.g), Byte(c.tint.b));
        SDL_SetTextureAlphaMod(tex, a);
        if (c.clipped) {
            const SDL_Rect clip{static_cast<int>(c.clip.x), static_cast<int>(c.clip.y),
                                static_cast<int>(c.clip.w), static_cast<int>(c.clip.h)};
            SDL_RenderSetClipRect(renderer, &clip);
        } else {
            SDL_RenderSetClipRect(renderer, nullptr);
        }
        const SDL_FRect dst{c.dst.x, c.dst.y, c.dst.w, c.dst.h};
        const int flip =
            (c.mirrorX ? SDL_FLIP_HORIZONTAL : 0) | (c.mirrorY ? SDL_FLIP_VERTICAL : 0);
        SDL_RenderCopyExF(renderer, tex, &c.src, &dst, 0, nullptr,
                          static_cast<SDL_RendererFlip>(flip));
        SDL_RenderFlush(renderer);
        SDL_DestroyTexture(tex);
    }
    auto frame = Texture::Create(width, height, "bare");
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, frame->rgba.data(), width * 4);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    return frame;
}

// The same copies as quads of a draw list (a mirrored one with its texture coordinates swapped).
inline void AddCopies(DrawList& list, const std::vector<BareCopy>& copies) {
    for (const BareCopy& c : copies) {
        const float tw = static_cast<float>(c.texture->width);
        const float th = static_cast<float>(c.texture->height);
        float u[2] = {static_cast<float>(c.src.x) / tw, static_cast<float>(c.src.x + c.src.w) / tw};
        float v[2] = {static_cast<float>(c.src.y) / th, static_cast<float>(c.src.y + c.src.h) / th};
        if (c.mirrorX) std::swap(u[0], u[1]);
        if (c.mirrorY) std::swap(v[0], v[1]);
        const Rect& r = c.dst;
        const DrawVertex corners[4] = {{{r.x, r.y}, c.tint, {u[0], v[0]}},
                                       {{r.x + r.w, r.y}, c.tint, {u[1], v[0]}},
                                       {{r.x + r.w, r.y + r.h}, c.tint, {u[1], v[1]}},
                                       {{r.x, r.y + r.h}, c.tint, {u[0], v[1]}}};
        list.AddQuad(c.texture, corners, c.clipped ? &c.clip : nullptr);
    }
}

// Whether two frames' colours differ by at most tolerance in every channel; else the first
// pixel that differs more.
inline ::testing::AssertionResult FramesMatch(const Texture& got, const Texture& want,
                                              int tolerance) {
    if (got.width != want.width || got.height != want.height)
        return ::testing::AssertionFailure() << "sizes differ";
    for (int y = 0; y < got.height; ++y)
        for (int x = 0; x < got.width; ++x) {
            const std::size_t i = (static_cast<std::size_t>(y) * got.width + x) * 4;
            for (int k = 0; k < 3; ++k)
                if (std::abs(got.rgba[i + k] - want.rgba[i + k]) > tolerance)
                    return ::testing::AssertionFailure()
                           << "pixel (" << x << ", " << y << ") is (" << int(got.rgba[i]) << ", "
                           << int(got.rgba[i + 1]) << ", " << int(got.rgba[i + 2]) << "), want ("
                           << int(want.rgba[i]) << ", " << int(want.rgba[i + 1]) << ", "
                           << int(want.rgba[i + 2]) << ")";
        }
    return ::testing::AssertionSuccess();
}

// A texture whose every texel differs from its neighbours: a scale, a flip or a shift by one
// texel shows.
inline std::shared_ptr<Texture> Pattern(int w, int h, std::uint8_t alpha = 255) {
    auto t = Texture::Create(w, h, "pattern");
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint8_t* p = t->Pixel(x, y);
            p[0] = static_cast<std::uint8_t>(x * 255 / std::max(w - 1, 1));
            p[1] = static_cast<std::uint8_t>(y * 255 / std::max(h - 1, 1));
            p[2] = static_cast<std::uint8_t>(((x + y) % 2) * 200 + 30);
            p[3] = alpha == 255
                       ? 255
                       : static_cast<std::uint8_t>(alpha / 2 + (x * 7 + y * 3) % (alpha / 2 + 1));
        }
    t->Touch();
    return t;
}

}  // namespace qw::test
