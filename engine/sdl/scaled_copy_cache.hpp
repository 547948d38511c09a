#pragma once
// Copies of textures at the size, and with the mirroring, they are drawn at, for a software
// renderer: there a scaled or mirrored copy costs a resample (and for a mirrored one a rotated
// temporary surface) on every draw, while a copy at its own size is a plain blit. A draw whose
// texel rectangle, mirroring and whole-pixel size were also asked for in the frame before (or
// earlier in the same frame) gets a copy made once by SDL itself (the same scaling, no
// blending, no tint), which the caller then draws unscaled with the draw's tint and blending.
// A size seen for the first time is drawn directly, so a zoom that changes size every frame
// makes no copies. Copies not drawn for a few frames are dropped, and their total size is
// bounded: past it, draws go direct. A copy of a texture's older pixels gives its memory to the
// copy of the new ones (a movie's frames).
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace qw {

class ScaledCopyCache {
  public:
    struct Key {
        std::uint64_t texture = 0;  // Texture::uid
        std::uint64_t version = 0;  // Texture::version: new pixels, new copies
        int srcX = 0, srcY = 0, srcW = 0, srcH = 0;
        int dstW = 0, dstH = 0;  // whole pixels, as SDL truncates a draw's size
        bool mirrorX = false, mirrorY = false;
        bool operator==(const Key&) const = default;
    };
    // Frames a copy is kept without being drawn.
    static constexpr std::uint64_t kKeepFrames = 3;

    // maxBytes bounds the copies kept, bytesPerFrame those made in one frame (at least one is
    // made in a frame whatever its size): a screen that appears with many scaled pieces has
    // them made over a few frames, the rest drawn directly meanwhile.
    ScaledCopyCache(SDL_Renderer* renderer, std::size_t maxBytes, std::size_t bytesPerFrame);
    ~ScaledCopyCache();
    ScaledCopyCache(const ScaledCopyCache&) = delete;
    ScaledCopyCache& operator=(const ScaledCopyCache&) = delete;

    // The copy of source for key, made now if key was asked for in the frame before or earlier
    // in this one; nullptr when the draw is to go direct (a first sight, over the bound, or
    // SDL could not make it). The copy is in source's pixel format; its blend mode and
    // modulation are the caller's to set.
    SDL_Texture* Get(const Key& key, SDL_Texture* source);
    // Ends a frame: copies and sightings older than kKeepFrames frames are dropped.
    void EndFrame();

    std::size_t copyCount() const;
    std::size_t bytes() const;
    // Copies made since the last EndFrame.
    int madeThisFrame() const;

  private:
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    struct Entry {
        SDL_Texture* copy = nullptr;
        std::size_t bytes = 0;
        std::uint64_t lastFrame = 0;
    };
    SDL_Texture* Make(const Key& key, SDL_Texture* source);
    // A copy of an older version of key's texture at key's size, in format, taken out of the
    // cache; nullptr when there is none.
    SDL_Texture* TakeOutdated(const Key& key, std::uint32_t format);
    std::size_t OutdatedBytes(const Key& key) const;

    SDL_Renderer* renderer_;
    std::size_t maxBytes_;
    std::size_t bytesPerFrame_;
    std::size_t madeBytes_ = 0;  // this frame
    std::size_t bytes_ = 0;
    std::uint64_t frame_ = 1;
    int made_ = 0;
    std::unordered_map<Key, Entry, KeyHash> entries_;
    std::vector<std::uint8_t> pixels_;  // a mirrored copy's pixels on their way back
};

}  // namespace qw
