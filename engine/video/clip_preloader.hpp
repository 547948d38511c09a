#pragma once
// ClipPreloader: a video clip read and its first frames decoded before it is played (while a
// title card is up, behind a won level), so that the frame that starts it only shows it. It
// holds one clip at a time, until it is taken or another is preloaded; it is a system of the
// world, so it lasts across scene loads. Preloading never reports anything: whoever takes a
// clip that could not be read reads it again then and reports it as usual.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/world.hpp"
#include "engine/video/video_clip.hpp"

namespace qw {

class ClipPreloader final : public System {
  public:
    explicit ClipPreloader(World& world) : world_(world) {}

    // The world's clip preloader, made on first use.
    static ClipPreloader& Of(World& world);

    // Reads the clip at a resource path (from the world's resources) and has its first frames
    // decoded on the picture preloader's worker, in place of the clip held before. Nothing is
    // held when there is no clip there or it is bad.
    void Preload(std::string_view path);
    // The clip at path: the one held when it is that one, else read now (VideoClip::Load,
    // nullptr when there is none or it is bad). The held clip is let go either way.
    std::shared_ptr<VideoClip> Take(std::string_view path);
    // Lets go of the clip held.
    void Release();

    // The resource path of the clip held; empty when none is.
    const std::string& heldPath() const { return path_; }

    void Tick(float) override {}

  private:
    World& world_;
    std::string path_;
    std::shared_ptr<VideoClip> clip_;
};

}  // namespace qw
