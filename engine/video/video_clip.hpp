#pragma once
// VideoClip: a frame sequence with a frame rate and an optional sound, read from
// "<path>.clip.json" (see docs/formats.md). Frame images are decoded when first asked for,
// and only the few most recently used frames are kept decoded.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/texture.hpp"

namespace qw {

class Resources;

class VideoClip {
  public:
    struct Frame {
        std::string image;  // as written in the clip file, relative to its folder
        std::string file;   // the image file
        int hold = 1;       // how many frame slots it is shown for
    };

    // Decoded frames kept at most.
    static constexpr std::size_t kCachedFrames = 3;
    // The longest clip played; a clip file that would run longer is refused.
    static constexpr double kMaxSeconds = 300;
    // The frame rates a clip may have.
    static constexpr double kMinFps = 0.1;
    static constexpr double kMaxFps = 1000;

    // The clip at a resource path: nullptr without a line when no clip file exists (a level
    // without a comic), nullptr with an error naming the file and field when it is bad.
    static std::shared_ptr<VideoClip> Load(const Resources& resources, std::string_view path);
    // The same from a clip file's name (path is only used in messages).
    static std::shared_ptr<VideoClip> LoadFile(const std::string& file, std::string path = {});
    // The same from the clip file's text; frame images are looked for beside `file`.
    static std::shared_ptr<VideoClip> Parse(const std::string& file, std::string_view text,
                                            std::string path = {});

    const std::string& path() const { return path_; }
    const std::string& file() const { return file_; }
    float fps() const { return fps_; }
    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<Frame>& frames() const { return frames_; }
    const std::string& sound() const { return sound_; }  // resource path, or empty

    int slotCount() const { return slots_; }  // sum of the holds
    double duration() const { return static_cast<double>(slots_) / fps_; }
    // The frame shown at time seconds, clamped to the clip.
    int FrameAt(double seconds) const;

    // Frame i's pixels, decoded now if they are not kept; nullptr (reported once) when the
    // image cannot be decoded.
    std::shared_ptr<const Texture> Image(int index) const;
    bool IsDecoded(int index) const;
    int decodeCount() const { return decodes_; }  // images decoded so far

  private:
    VideoClip() = default;

    struct Cached {
        int index;
        std::shared_ptr<const Texture> image;
        std::uint64_t lastUse;
    };

    std::string path_, file_;
    float fps_ = 0;
    int width_ = 0, height_ = 0;
    std::vector<Frame> frames_;
    std::vector<int> slotEnds_;  // exclusive end slot of each frame
    int slots_ = 0;
    std::string sound_;

    mutable std::vector<Cached> cache_;
    mutable std::vector<bool> reported_;  // decode problem already logged, per frame
    mutable std::uint64_t useClock_ = 0;
    mutable int decodes_ = 0;
};

}  // namespace qw
