#include "engine/sdl/sdl_renderer.hpp"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <unordered_map>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/render/png_writer.hpp"
#include "engine/render/upright_quad.hpp"
#include "engine/sdl/scaled_copy_cache.hpp"
#include "engine/sdl/texel_scan.hpp"

namespace qw {
namespace {

// The headless frame: B, G, R and one unused byte per pixel (XRGB8888), the layout SDL's
// software renderer has its fast blended fills for. Textures go to it in the same layout.
constexpr Uint32 kHeadlessFormat = SDL_PIXELFORMAT_RGB888;

// The pixel formats textures are kept in: without alpha for opaque ones, so they are copied
// straight into the frame, and with it for the rest.
struct TextureFormats {
    Uint32 opaque = SDL_PIXELFORMAT_XBGR8888;  // R, G, B, one unused: the bytes of RGBA32
    Uint32 alpha = SDL_PIXELFORMAT_RGBA32;
    bool swapRedBlue = false;  // uploads turn R, G, B, A into B, G, R, A
};
constexpr TextureFormats kRgbaOrder{};
constexpr TextureFormats kBgraOrder{SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ARGB8888, true};

Uint8 ColorByte(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
}

struct Upload {
    std::weak_ptr<Texture> source;
    std::uint64_t uid = 0;
    SDL_Texture* texture = nullptr;
    std::uint64_t version = 0;
    int width = 0;
    int height = 0;
    bool opaque = false;                   // every pixel's alpha is 255
    bool uniform = false;                  // every pixel is `color`
    std::uint8_t color[4] = {0, 0, 0, 0};  // R, G, B, A
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
};

// SDL's own tint of a texel: channel * mod / 255, rounded down.
Uint8 Modulate(std::uint8_t channel, Uint8 mod) {
    return static_cast<Uint8>(channel * mod / 255);
}

// Whether a software renderer draws into pixels laid out B, G, R, A (or X).
bool FramesInBgraOrder(SDL_Renderer* renderer, SDL_Surface* surface) {
    SDL_Window* window = surface ? nullptr : SDL_RenderGetWindow(renderer);
    const Uint32 format = surface  ? surface->format->format
                          : window ? SDL_GetWindowPixelFormat(window)
                                   : Uint32{SDL_PIXELFORMAT_UNKNOWN};
    return format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888;
}

}  // namespace

struct SdlRenderer::Impl {
    SDL_Renderer* renderer = nullptr;
    SDL_Surface* surface = nullptr;                     // headless only; owned with the renderer
    std::unordered_map<std::uint64_t, Upload> uploads;  // by Texture::uid
    std::vector<SDL_Vertex> vertices;
    std::vector<int> triangles;              // the indices of a command not drawn as rectangles
    const DrawCommand* converted = nullptr;  // whose vertices are in `vertices`
    std::set<std::uint64_t> reportedTextures;
    bool reportedDrawError = false;
    DrawCounts counts;
    TextureFormats formats = kRgbaOrder;
    // Software renderers only: a GPU scales for free.
    std::unique_ptr<ScaledCopyCache> scaledCopies;

    void Init(SDL_Renderer* sdl, SDL_Surface* frame) {
        renderer = sdl;
        surface = frame;
        SDL_RendererInfo info{};
        if (SDL_GetRendererInfo(renderer, &info) != 0 || !(info.flags & SDL_RENDERER_SOFTWARE))
            return;
        if (FramesInBgraOrder(renderer, surface)) formats = kBgraOrder;
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer, &w, &h);
        // Room for every scaled piece of a busy frame several times over.
        const std::size_t frameBytes =
            static_cast<std::size_t>(std::max(w, 1)) * static_cast<std::size_t>(std::max(h, 1)) * 4;
        scaledCopies = std::make_unique<ScaledCopyCache>(
            renderer, std::max<std::size_t>(8 * frameBytes, std::size_t{16} << 20), frameBytes);
    }

    ~Impl() {
        scaledCopies.reset();
        for (auto& [uid, up] : uploads) SDL_DestroyTexture(up.texture);
        uploads.clear();
        if (surface) {
            SDL_DestroyRenderer(renderer);
            SDL_FreeSurface(surface);
        }
    }

    void ReportTextureOnce(const Texture& tex, const std::string& what) {
        if (!reportedTextures.insert(tex.uid).second) return;
        Log::Error("texture '" + tex.name + "' (" + std::to_string(tex.width) + " x " +
                   std::to_string(tex.height) + ") not drawn: " + what);
    }

    Upload* Prepare(const std::shared_ptr<Texture>& tex) {
        const std::size_t expected = static_cast<std::size_t>(std::max(tex->width, 0)) *
                                     static_cast<std::size_t>(std::max(tex->height, 0)) * 4;
        if (tex->width <= 0 || tex->height <= 0 || tex->rgba.size() != expected) {
            ReportTextureOnce(*tex, "its pixel data does not match its size");
            return nullptr;
        }
        Upload& up = uploads[tex->uid];
        if (up.texture && up.version == tex->version && up.width == tex->width &&
            up.height == tex->height)
            return &up;
        // An opaque texture is kept without an alpha channel, in the layout of the frame: the
        // software renderer then copies and scales it straight into the frame, with no
        // conversion and no blending.
        const std::size_t pixelCount = expected / 4;
        const TexelScan scan = ScanTexels(tex->rgba.data(), pixelCount);
        const bool opaque = scan.opaque;
        if (up.texture &&
            (up.width != tex->width || up.height != tex->height || up.opaque != opaque)) {
            SDL_DestroyTexture(up.texture);
            up.texture = nullptr;
        }
        if (!up.texture) {
            // Pixels swapped on their way in are written straight into the texture.
            up.texture = SDL_CreateTexture(
                renderer, opaque ? formats.opaque : formats.alpha,
                formats.swapRedBlue ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC,
                tex->width, tex->height);
            if (!up.texture) {
                ReportTextureOnce(*tex, SDL_GetError());
                uploads.erase(tex->uid);
                return nullptr;
            }
            up.blend = SDL_BLENDMODE_BLEND;
            SDL_SetTextureBlendMode(up.texture, up.blend);
            SDL_SetTextureScaleMode(up.texture, SDL_ScaleModeLinear);
        }
        if (!WritePixels(up.texture, *tex)) {
            ReportTextureOnce(*tex, SDL_GetError());
            SDL_DestroyTexture(up.texture);
            uploads.erase(tex->uid);
            return nullptr;
        }
        ++counts.uploads;
        up.source = tex;
        up.uid = tex->uid;
        up.version = tex->version;
        up.width = tex->width;
        up.height = tex->height;
        up.opaque = opaque;
        up.uniform = scan.uniform;
        std::copy(scan.first, scan.first + 4, up.color);
        return &up;
    }

    // Puts tex's pixels into texture, in the texture's byte order.
    bool WritePixels(SDL_Texture* texture, const Texture& tex) {
        if (!formats.swapRedBlue)
            return SDL_UpdateTexture(texture, nullptr, tex.rgba.data(), tex.width * 4) == 0;
        void* pixels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return false;
        const std::size_t row = static_cast<std::size_t>(tex.width) * 4;
        for (int y = 0; y < tex.height; ++y)
            CopySwappingRedBlue(tex.rgba.data() + row * static_cast<std::size_t>(y),
                                static_cast<std::size_t>(tex.width),
                                static_cast<std::uint8_t*>(pixels) +
                                    static_cast<std::size_t>(pitch) * static_cast<std::size_t>(y));
        SDL_UnlockTexture(texture);
        return true;
    }

    void ReportDrawError() {
        if (reportedDrawError) return;
        reportedDrawError = true;
        Log::Error(std::string("draw command failed: ") + SDL_GetError());
    }

    void Fill(const SDL_FRect& dst, Uint8 r, Uint8 g, Uint8 b, Uint8 a) {
        SDL_SetRenderDrawBlendMode(renderer, a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer, r, g, b, a);
        if (SDL_RenderFillRectF(renderer, &dst) != 0) ReportDrawError();
        ++counts.fills;
    }

    // One upright rectangle as a copy: an opaque texture at full alpha overwrites what is
    // below, so it is copied without blending. A texture of one colour is a filled rectangle
    // of that colour tinted; a scaled or mirrored draw seen again takes a copy made at its
    // size (software renderers).
    void DrawCopy(Upload* up, const UprightQuad& q) {
        if (q.dst.w <= 0 || q.dst.h <= 0) return;
        SDL_FRect dst{q.dst.x, q.dst.y, q.dst.w, q.dst.h};
        const Uint8 r = ColorByte(q.color.r), g = ColorByte(q.color.g), b = ColorByte(q.color.b),
                    a = ColorByte(q.color.a);
        if (!up) {
            Fill(dst, r, g, b, a);
            return;
        }
        if (up->uniform) {
            Fill(dst, Modulate(up->color[0], r), Modulate(up->color[1], g),
                 Modulate(up->color[2], b), Modulate(up->color[3], a));
            ++counts.texturesFilled;
            return;
        }
        const SDL_BlendMode blend =
            up->opaque && a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
        SDL_Texture* texture = up->texture;
        SDL_Rect src{q.srcX, q.srcY, q.srcW, q.srcH};
        const SDL_Rect* srcRect = &src;
        int flip = (q.mirrorX ? SDL_FLIP_HORIZONTAL : 0) | (q.mirrorY ? SDL_FLIP_VERTICAL : 0);
        const int dstW = static_cast<int>(dst.w), dstH = static_cast<int>(dst.h);
        if (scaledCopies && (flip != 0 || dstW != q.srcW || dstH != q.srcH)) {
            const ScaledCopyCache::Key key{up->uid, up->version, q.srcX, q.srcY,    q.srcW,
                                           q.srcH,  dstW,        dstH,   q.mirrorX, q.mirrorY};
            if (SDL_Texture* copy = scaledCopies->Get(key, up->texture)) {
                texture = copy;
                srcRect = nullptr;
                dst.w = static_cast<float>(dstW);
                dst.h = static_cast<float>(dstH);
                flip = 0;
                ++counts.cachedCopies;
            }
        }
        if (texture == up->texture) {
            if (blend != up->blend) {
                SDL_SetTextureBlendMode(up->texture, blend);
                up->blend = blend;
            }
        } else {
            SDL_SetTextureBlendMode(texture, blend);
        }
        SDL_SetTextureColorMod(texture, r, g, b);
        SDL_SetTextureAlphaMod(texture, a);
        if (SDL_RenderCopyExF(renderer, texture, srcRect, &dst, 0, nullptr,
                              static_cast<SDL_RendererFlip>(flip)) != 0)
            ReportDrawError();
        ++counts.copies;
        if (blend == SDL_BLENDMODE_NONE) ++counts.unblendedCopies;
    }

    // The command's vertices as SDL takes them, converted once, when triangles need them.
    void Convert(const DrawCommand& cmd) {
        if (converted == &cmd) return;
        converted = &cmd;
        vertices.resize(cmd.vertices.size());
        for (std::size_t i = 0; i < cmd.vertices.size(); ++i) {
            const DrawVertex& v = cmd.vertices[i];
            vertices[i].position = SDL_FPoint{v.pos.x, v.pos.y};
            vertices[i].color = SDL_Color{ColorByte(v.color.r), ColorByte(v.color.g),
                                          ColorByte(v.color.b), ColorByte(v.color.a)};
            vertices[i].tex_coord = SDL_FPoint{v.uv.x, v.uv.y};
        }
    }

    void DrawTriangles(const DrawCommand& cmd, Upload* up) {
        if (triangles.empty()) return;
        Convert(cmd);
        SDL_Texture* texture = up ? up->texture : nullptr;
        // The vertex colours carry the tint; triangles always blend.
        if (up && up->blend != SDL_BLENDMODE_BLEND) {
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            up->blend = SDL_BLENDMODE_BLEND;
        }
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        if (SDL_RenderGeometry(renderer, texture, vertices.data(),
                               static_cast<int>(vertices.size()), triangles.data(),
                               static_cast<int>(triangles.size())) != 0)
            ReportDrawError();
        ++counts.geometryCalls;
        counts.triangles += static_cast<int>(triangles.size() / 3);
        triangles.clear();
    }

    void DropDead() {
        for (auto it = uploads.begin(); it != uploads.end();) {
            if (it->second.source.expired()) {
                SDL_DestroyTexture(it->second.texture);
                it = uploads.erase(it);
            } else {
                ++it;
            }
        }
    }

    void DrawOne(const DrawCommand& cmd) {
        if (cmd.vertices.empty() || cmd.indices.empty()) return;
        if (cmd.clip) {
            // Nothing is inside an empty rectangle (some SDL versions turn clipping off for one).
            const int x0 = static_cast<int>(std::floor(cmd.clipRect.x));
            const int y0 = static_cast<int>(std::floor(cmd.clipRect.y));
            const int x1 = static_cast<int>(std::ceil(cmd.clipRect.x + cmd.clipRect.w));
            const int y1 = static_cast<int>(std::ceil(cmd.clipRect.y + cmd.clipRect.h));
            if (x1 <= x0 || y1 <= y0) return;
            const SDL_Rect rect{x0, y0, x1 - x0, y1 - y0};
            SDL_RenderSetClipRect(renderer, &rect);
        } else {
            SDL_RenderSetClipRect(renderer, nullptr);
        }
        Upload* up = nullptr;
        if (cmd.texture) {
            up = Prepare(cmd.texture);
            if (!up) return;
        }
        converted = nullptr;
        // Upright rectangles as copies, like a program of SDL's own would draw them; the rest
        // (rotated, sheared, radial fills) as triangles, in the same order.
        const int texW = up ? up->width : 0, texH = up ? up->height : 0;
        triangles.clear();
        UprightQuad quad;
        for (std::size_t i = 0; i + 2 < cmd.indices.size();) {
            if (FindUprightQuad(cmd, i, texW, texH, quad)) {
                DrawTriangles(cmd, up);
                DrawCopy(up, quad);
                i += 6;
            } else {
                triangles.insert(triangles.end(), cmd.indices.begin() + static_cast<long>(i),
                                 cmd.indices.begin() + static_cast<long>(i) + 3);
                i += 3;
            }
        }
        DrawTriangles(cmd, up);
    }
};

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : impl_(std::make_unique<Impl>()) {
    impl_->Init(renderer, nullptr);
}

SdlRenderer::SdlRenderer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

SdlRenderer::~SdlRenderer() = default;

std::unique_ptr<SdlRenderer> SdlRenderer::CreateHeadless(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::Error("headless renderer: bad size " + std::to_string(width) + " x " +
                   std::to_string(height));
        return nullptr;
    }
    // An opaque frame, like a screen: the alpha of the clear colour does not reach the pixels.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kHeadlessFormat);
    if (!surface) {
        Log::Error(std::string("headless renderer: no surface: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        Log::Error(std::string("headless renderer: ") + SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    impl->Init(renderer, surface);
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(std::move(impl)));
}

void SdlRenderer::Draw(const DrawList& list) {
    SDL_Renderer* r = impl_->renderer;
    impl_->counts = {};
    SDL_RenderSetClipRect(r, nullptr);
    const Color c = list.clearColor;
    SDL_SetRenderDrawColor(r, ColorByte(c.r), ColorByte(c.g), ColorByte(c.b), ColorByte(c.a));
    SDL_RenderClear(r);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    for (const auto& cmd : list.commands) impl_->DrawOne(cmd);
    SDL_RenderSetClipRect(r, nullptr);
    SDL_RenderFlush(r);
    impl_->DropDead();
    if (impl_->scaledCopies) impl_->scaledCopies->EndFrame();
}

void SdlRenderer::UploadAhead(const std::shared_ptr<Texture>& texture) {
    if (texture) impl_->Prepare(texture);
}

std::shared_ptr<Texture> SdlRenderer::ReadPixels() const {
    const int w = width(), h = height();
    if (w <= 0 || h <= 0) {
        Log::Error("read pixels: the renderer has no output");
        return nullptr;
    }
    auto tex = Texture::Create(w, h, "frame");
    if (SDL_RenderReadPixels(impl_->renderer, nullptr, SDL_PIXELFORMAT_RGBA32, tex->rgba.data(),
                             w * 4) != 0) {
        Log::Error(std::string("read pixels failed: ") + SDL_GetError());
        return nullptr;
    }
    tex->Touch();
    return tex;
}

bool SdlRenderer::SavePng(const std::string& file) const {
    const std::shared_ptr<Texture> frame = ReadPixels();
    if (!frame) {
        Log::Error("could not save PNG '" + file + "': the frame could not be read");
        return false;
    }
    return WritePng(*frame, file);
}

int SdlRenderer::width() const {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(impl_->renderer, &w, &h) != 0) return 0;
    return w;
}

int SdlRenderer::height() const {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(impl_->renderer, &w, &h) != 0) return 0;
    return h;
}

bool SdlRenderer::headless() const {
    return impl_->surface != nullptr;
}

std::size_t SdlRenderer::uploadedTextureCount() const {
    return impl_->uploads.size();
}

std::size_t SdlRenderer::scaledCopyCount() const {
    return impl_->scaledCopies ? impl_->scaledCopies->copyCount() : 0;
}

std::size_t SdlRenderer::scaledCopyBytes() const {
    return impl_->scaledCopies ? impl_->scaledCopies->bytes() : 0;
}

const SdlRenderer::DrawCounts& SdlRenderer::lastDrawCounts() const {
    return impl_->counts;
}

SDL_Renderer* SdlRenderer::sdlRenderer() const {
    return impl_->renderer;
}

}  // namespace qw
