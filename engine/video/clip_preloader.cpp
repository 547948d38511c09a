/*
 * Holds one clip ready for a later start: Preload reads it and asks for its first frames, and Take
 * hands it over when the path matches, reading afresh otherwise.
 */
#include "engine/video/clip_preloader.hpp"

#include <utility>

#include "engine/assets/picture_preloader.hpp"
#include "engine/assets/resources.hpp"

namespace qw {

ClipPreloader& ClipPreloader::Of(World& world) {
    return world.GetSystem<ClipPreloader>(SystemOrder::Loading);
}

void ClipPreloader::Preload(std::string_view path) {
    Release();
    const Resources* resources = world_.service<Resources>();
    if (!resources) return;
    std::string problem;  // left for whoever takes it
    clip_ = VideoClip::Load(*resources, path, &problem);
    if (!clip_) return;
    // Set once the clip has loaded, so path_ is non-empty only while a clip is held.
    path_ = std::string(path);
    clip_->DecodeAhead(0, PicturePreloader::Of(world_));
}

std::shared_ptr<VideoClip> ClipPreloader::Take(std::string_view path) {
    std::shared_ptr<VideoClip> held = std::move(clip_);
    // Compared before Release, which empties path_.
    const bool same = path_ == path;
    Release();
    if (held && same) return held;
    held.reset();  // before another is read
    const Resources* resources = world_.service<Resources>();
    return resources ? VideoClip::Load(*resources, path) : nullptr;
}

void ClipPreloader::Release() {
    clip_.reset();
    path_.clear();
}

}  // namespace qw
