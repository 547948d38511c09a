#pragma once
// Draws a DrawList with SDL: textured triangles with vertex colours, alpha blending and clip
// rectangles. Each Texture is uploaded once and again whenever its version (or size)
// changes; uploads of textures that died are dropped after the next frame.
//
// Two kinds: over the desktop window's SDL_Renderer, or headless, a software renderer on a
// surface of its own (no window, no display) for tests, automation and screenshots.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/draw_list.hpp"
#include "engine/render/texture.hpp"

struct SDL_Renderer;

namespace qw {

class SdlRenderer {
  public:
    // Draws through renderer, which the caller keeps and presents.
    explicit SdlRenderer(SDL_Renderer* renderer);
    // A software renderer on its own width x height surface; nullptr (with an error line) when
    // SDL cannot make one.
    static std::unique_ptr<SdlRenderer> CreateHeadless(int width, int height);
    ~SdlRenderer();
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Clears to the list's clear colour and draws its commands in order. The window's caller
    // presents afterwards; read pixels before presenting.
    void Draw(const DrawList& list);

    // The pixels of the frame drawn last, as RGBA (nullptr with an error line on failure).
    std::shared_ptr<Texture> ReadPixels() const;
    // Saves the frame drawn last as a PNG; false with an error line naming the file.
    bool SavePng(const std::string& file) const;

    // Output size in pixels.
    int width() const;
    int height() const;
    bool headless() const;
    // Textures currently uploaded.
    std::size_t uploadedTextureCount() const;
    SDL_Renderer* sdlRenderer() const;

  private:
    struct Impl;
    explicit SdlRenderer(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace qw
