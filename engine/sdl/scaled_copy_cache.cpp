/*
 * Keeps textures already resampled to the size they are drawn at. Get records a sighting of each
 * valid key and returns a copy once the key has been seen recently and the memory and per-frame
 * limits allow it; a null result tells the caller to draw the source directly. Make renders the
 * copy through the renderer itself, reusing the memory of an outdated copy when it can. EndFrame
 * must be called once per frame: it advances the frame counter that sightings are measured by,
 * drops unused entries and resets the frame's budget.
 */
#include "engine/sdl/scaled_copy_cache.hpp"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstring>
#include <functional>

namespace qw {
namespace {

// Mirrors rows of 4-byte pixels in place.
void Mirror(std::uint8_t* pixels, int width, int height, bool mirrorX, bool mirrorY) {
    const std::size_t pitch = static_cast<std::size_t>(width) * 4;
    if (mirrorX) {
        for (int y = 0; y < height; ++y) {
            auto* row =
                reinterpret_cast<std::uint32_t*>(pixels + pitch * static_cast<std::size_t>(y));
            // Pixels are reversed as whole 32-bit units, so the bytes within a pixel keep their
            // order.
            std::reverse(row, row + width);
        }
    }
    if (mirrorY) {
        std::vector<std::uint8_t> swap(pitch);
        // Swaps rows from the outside in. With 5 rows, 0 and 4 then 1 and 3 change places, and row
        // 2 stays.
        for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom) {
            std::uint8_t* a = pixels + pitch * static_cast<std::size_t>(top);
            std::uint8_t* b = pixels + pitch * static_cast<std::size_t>(bottom);
            std::memcpy(swap.data(), a, pitch);
            std::memcpy(a, b, pitch);
            std::memcpy(b, swap.data(), pitch);
        }
    }
}

// Whether k is a copy of an older version of key's texture at key's size: a movie's previous
// frame, never drawn again.
bool IsOutdatedCopyOf(const ScaledCopyCache::Key& k, const ScaledCopyCache::Key& key) {
    // The source rectangle and mirroring are left out on purpose of the comparison: size decides
    // whether the memory fits, and the pixels are all redrawn.
    return k.texture == key.texture && k.version < key.version && k.dstW == key.dstW &&
           k.dstH == key.dstH;
}

}  // namespace

std::size_t ScaledCopyCache::KeyHash::operator()(const Key& k) const {
    std::size_t h = std::hash<std::uint64_t>()(k.texture);
    const auto mix = [&h](std::uint64_t v) {
        h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    };
    mix(k.version);
    // Two 32-bit values share one 64-bit word. The cast to uint32_t first keeps a negative
    // coordinate from spreading its sign bits over the other half.
    mix(static_cast<std::uint64_t>(static_cast<std::uint32_t>(k.srcX)) << 32 |
        static_cast<std::uint32_t>(k.srcY));
    mix(static_cast<std::uint64_t>(static_cast<std::uint32_t>(k.srcW)) << 32 |
        static_cast<std::uint32_t>(k.srcH));
    mix(static_cast<std::uint64_t>(static_cast<std::uint32_t>(k.dstW)) << 32 |
        static_cast<std::uint32_t>(k.dstH));
    mix((k.mirrorX ? 1u : 0u) | (k.mirrorY ? 2u : 0u));
    return h;
}

ScaledCopyCache::ScaledCopyCache(SDL_Renderer* renderer, std::size_t maxBytes,
                                 std::size_t bytesPerFrame)
    : renderer_(renderer), maxBytes_(maxBytes), bytesPerFrame_(bytesPerFrame) {}

ScaledCopyCache::~ScaledCopyCache() {
    for (auto& [key, entry] : entries_)
        if (entry.copy) SDL_DestroyTexture(entry.copy);
}

SDL_Texture* ScaledCopyCache::Get(const Key& key, SDL_Texture* source) {
    if (key.dstW <= 0 || key.dstH <= 0 || key.srcW <= 0 || key.srcH <= 0) return nullptr;
    auto [it, first] = entries_.try_emplace(key);
    Entry& entry = it->second;
    // At frame 5 an entry last asked for in frame 4 or 5 counts as recent, one from frame 3 does
    // not. It must be worked out before lastFrame is overwritten below.
    const bool seenRecently = !first && entry.lastFrame + 1 >= frame_;
    entry.lastFrame = frame_;
    if (entry.copy || !seenRecently) return entry.copy;
    const std::size_t bytes =
        static_cast<std::size_t>(key.dstW) * static_cast<std::size_t>(key.dstH) * 4;
    // Memory that Make can take over is credited. With a limit of 100, 95 held and an outdated
    // copy of 10, a new copy of 10 passes, since 105 is not above 110, and the total ends at 95
    // again.
    if (bytes_ + bytes > maxBytes_ + OutdatedBytes(key)) return nullptr;
    // The made_ test lets the first copy of a frame through even when it alone exceeds the budget;
    // otherwise a large one would never be made.
    if (made_ > 0 && madeBytes_ + bytes > bytesPerFrame_) return nullptr;  // next frame
    SDL_Texture* copy = Make(key, source);  // may erase other entries: `entry` is not used after
    if (!copy) return nullptr;
    Entry& made = entries_[key];
    made.copy = copy;
    made.bytes = bytes;
    bytes_ += bytes;
    madeBytes_ += bytes;
    ++made_;
    return copy;
}

// Ownership of the returned texture passes to the caller. Its entry and its bytes leave the cache
// here, so the caller must store it again or destroy it.
SDL_Texture* ScaledCopyCache::TakeOutdated(const Key& key, Uint32 format) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        const Key& k = it->first;
        Entry& e = it->second;
        if (!e.copy || !IsOutdatedCopyOf(k, key)) continue;
        // Make reads mirrored pixels back and uploads them in the source's format, so a texture of
        // another format cannot be reused.
        Uint32 has = 0;
        if (SDL_QueryTexture(e.copy, &has, nullptr, nullptr, nullptr) != 0 || has != format)
            continue;
        SDL_Texture* copy = e.copy;
        bytes_ -= e.bytes;
        entries_.erase(it);
        return copy;
    }
    return nullptr;
}

SDL_Texture* ScaledCopyCache::Make(const Key& key, SDL_Texture* source) {
    Uint32 format = 0;
    if (SDL_QueryTexture(source, &format, nullptr, nullptr, nullptr) != 0) return nullptr;
    // A copy of the texture's older pixels at this size is never drawn again (a movie's last
    // frame): its memory takes the new one, which spares clearing a fresh one.
    SDL_Texture* copy = TakeOutdated(key, format);
    if (!copy)
        copy = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, key.dstW, key.dstH);
    if (!copy) return nullptr;
    SDL_SetTextureScaleMode(copy, SDL_ScaleModeNearest);
    // The source's own pixels, scaled the way a draw of it scales them: no blending, no tint.
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    Uint8 r = 255, g = 255, b = 255, a = 255;
    // The caller's blend mode and modulation live on the source texture, so they are saved here
    // and put back on success and failure alike.
    SDL_GetTextureBlendMode(source, &blend);
    SDL_GetTextureColorMod(source, &r, &g, &b);
    SDL_GetTextureAlphaMod(source, &a);
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(source, 255, 255, 255);
    SDL_SetTextureAlphaMod(source, 255);
    // Get may be called while the caller draws into a texture of its own, so that target is
    // remembered and restored.
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    const SDL_Rect src{key.srcX, key.srcY, key.srcW, key.srcH};
    bool ok = SDL_SetRenderTarget(renderer_, copy) == 0 &&
              SDL_RenderCopy(renderer_, source, &src, nullptr) == 0;
    // SDL mirrors a scaled copy by mirroring its scaled pixels exactly; the same here, once.
    if (ok && (key.mirrorX || key.mirrorY)) {
        pixels_.resize(static_cast<std::size_t>(key.dstW) * static_cast<std::size_t>(key.dstH) * 4);
        // Reads from the current render target, so this has to happen before the old target is set
        // again.
        ok = SDL_RenderReadPixels(renderer_, nullptr, format, pixels_.data(), key.dstW * 4) == 0;
        if (ok) {
            Mirror(pixels_.data(), key.dstW, key.dstH, key.mirrorX, key.mirrorY);
            ok = SDL_UpdateTexture(copy, nullptr, pixels_.data(), key.dstW * 4) == 0;
        }
    }
    SDL_SetRenderTarget(renderer_, target);
    SDL_SetTextureBlendMode(source, blend);
    SDL_SetTextureColorMod(source, r, g, b);
    SDL_SetTextureAlphaMod(source, a);
    if (!ok) {
        // Holds for a reused texture too: TakeOutdated already removed it from the cache, so
        // nothing else refers to it.
        SDL_DestroyTexture(copy);
        return nullptr;
    }
    return copy;
}

// The size of the first outdated copy found, not a sum, because Make takes over at most one.
std::size_t ScaledCopyCache::OutdatedBytes(const Key& key) const {
    for (const auto& [k, e] : entries_)
        if (e.copy && IsOutdatedCopyOf(k, key)) return e.bytes;
    return 0;
}

void ScaledCopyCache::EndFrame() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        // A key last asked for in frame 5 survives the ends of frames 6 and 7 and is dropped at
        // the end of frame 8. Entries without a copy age the same way, which keeps mere sightings
        // from piling up.
        if (frame_ - it->second.lastFrame >= kKeepFrames) {
            if (it->second.copy) {
                SDL_DestroyTexture(it->second.copy);
                bytes_ -= it->second.bytes;
            }
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
    ++frame_;
    made_ = 0;
    madeBytes_ = 0;
}

std::size_t ScaledCopyCache::copyCount() const {
    std::size_t n = 0;
    for (const auto& [key, entry] : entries_) n += entry.copy ? 1 : 0;
    return n;
}

std::size_t ScaledCopyCache::bytes() const {
    return bytes_;
}

int ScaledCopyCache::madeThisFrame() const {
    return made_;
}

}  // namespace qw
