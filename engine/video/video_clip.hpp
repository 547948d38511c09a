#pragma once
// VideoClip: a frame sequence with a frame rate and an optional sound, read from
// "<path>.clip.json" (see docs/formats.md).
//
// Frames are decoded ahead on the picture preloader's worker (DecodeAhead): the first frame,
// which every start and restart shows, and the few after the one shown. Only those are kept
// decoded; a frame shown hands its pixels to the target without a copy (and the first is
// asked for again). A frame asked to be shown before its decode has come back is decoded there
// and then, on the calling thread, so the right frame is always the one shown; without threads
// every frame is decoded so.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/texture.hpp"

namespace qw {

class PicturePreloader;
class Resources;

class VideoClip {
  public:
    struct Frame {
        std::string image;  // as written in the clip file, relative to its folder
        std::string file;   // the image file
        int hold = 1;       // how many frame slots it is shown for
    };

    // Frames decoded ahead of the one shown, besides the first; at most this many and the
    // first are kept decoded, and as many asked of the worker.
    static constexpr int kFramesAhead = 3;
    // The longest clip played; a clip file that would run longer is refused.
    static constexpr double kMaxSeconds = 300;
    // The frame rates a clip may have.
    static constexpr double kMinFps = 0.1;
    static constexpr double kMaxFps = 1000;

    // The clip at a resource path: nullptr without a line when no clip file exists (a level
    // without a comic), nullptr with an error naming the file and field when it is bad (put
    // in *problem instead of the log when problem is given).
    static std::shared_ptr<VideoClip> Load(const Resources& resources, std::string_view path,
                                           std::string* problem = nullptr);
    // The same from a clip file's name (path is only used in messages).
    static std::shared_ptr<VideoClip> LoadFile(const std::string& file, std::string path = {},
                                               std::string* problem = nullptr);
    // The same from the clip file's text; frame images are looked for beside `file`.
    static std::shared_ptr<VideoClip> Parse(const std::string& file, std::string_view text,
                                            std::string path = {}, std::string* problem = nullptr);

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

    // Main thread. Has the frames to come after frame `index` decoded on decoder's worker,
    // handed back at the start of a frame: the first (where a restart goes) and the
    // kFramesAhead after it (going on from the first past the last when looping). Decoded
    // frames that are none of these, nor `index`, are let go, and asks for them cancelled.
    // Cheap when the arguments are those of the last call.
    void DecodeAhead(int index, PicturePreloader& decoder, bool looping = false) const;
    // Main thread. Puts frame `index` into target at the frame's own size and bumps target's
    // version; whoever draws target scales it. The frame's pixels decoded ahead move into
    // target, and the clip keeps them no longer; a frame not decoded yet is decoded now. False,
    // with target unchanged, when the image cannot be decoded (reported once; a frame that
    // failed is not tried again while it is kept).
    bool ShowFrame(int index, Texture& target) const;

    // Decoded and kept, whether it decoded or not.
    bool IsDecoded(int index) const;
    // Asked of the worker and not back yet.
    bool IsDecoding(int index) const;
    std::size_t decodedCount() const;   // frames kept decoded
    std::size_t decodingCount() const;  // asks not back yet
    // Images decoded by ShowFrame itself, on the main thread: frames that had not come back.
    int inPlaceDecodes() const { return inPlaceDecodes_; }

  private:
    VideoClip() = default;

    // The decoded frames and the asks under way; deliveries reach it through a weak pointer.
    struct Decoded;

    // Reports once per frame what is wrong with its decoded image; false when there is none.
    bool Check(int index, const Texture* image, const std::string& error) const;

    std::string path_, file_;
    float fps_ = 0;
    int width_ = 0, height_ = 0;
    std::vector<Frame> frames_;
    std::vector<int> slotEnds_;  // exclusive end slot of each frame
    int slots_ = 0;
    std::string sound_;

    std::shared_ptr<Decoded> decoded_;
    mutable std::vector<bool> reported_;  // decode problem already logged, per frame
    mutable int inPlaceDecodes_ = 0;
};

}  // namespace qw
