#pragma once
// Draws a DrawList with SDL: textured triangles with vertex colours, alpha blending and clip
// rectangles. Upright rectangles (also mirrored, tinted or clipped) are drawn as copies of a
// texel rectangle (SDL_RenderCopyEx) or filled rectangles, the way a program of SDL's own draws
// them; only the rest (rotated, sheared, sliced at fractions of a texel, radial fills) goes
// through SDL_RenderGeometry. Opaque textures at full alpha are copied without blending, and a
// texture of one colour is drawn as a filled rectangle of it. Each Texture is uploaded once and
// again whenever its version (or size) changes; uploads of textures that died are dropped
// after the next frame. On a software renderer, scaled and mirrored copies drawn the same way
// frame after frame come from a copy made once at their size (ScaledCopyCache).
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
    // How the last Draw drew its list.
    struct DrawCounts {
        int copies = 0;           // upright textured rectangles (SDL_RenderCopyEx)
        int unblendedCopies = 0;  // of them, opaque textures copied without blending
        int fills = 0;            // upright untextured rectangles, and those below
        int texturesFilled = 0;   // upright rectangles of a one-colour texture, drawn as fills
        int cachedCopies = 0;     // of the copies, those drawn from a copy made at their size
        int geometryCalls = 0;    // runs of triangles (SDL_RenderGeometry)
        int triangles = 0;
        int uploads = 0;  // textures whose pixels went to the renderer during the draw
    };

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
    // Puts a texture's pixels into the renderer now, ahead of its first draw, so that the draw
    // only copies it (nothing when it is uploaded already; an error line when it cannot be).
    void UploadAhead(const std::shared_ptr<Texture>& texture);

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
    // Copies kept at the size they are drawn at, and their bytes (software renderers).
    std::size_t scaledCopyCount() const;
    std::size_t scaledCopyBytes() const;
    const DrawCounts& lastDrawCounts() const;
    SDL_Renderer* sdlRenderer() const;

  private:
    struct Impl;
    explicit SdlRenderer(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace qw
