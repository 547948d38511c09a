#pragma once
// TextureUploadQueue: textures made ready before they are drawn (pictures decoded ahead), for
// the renderer to upload a few at a time on the frames before their first draw, so that the
// frame that first shows them only draws. It keeps them weakly: a texture that nobody holds
// any more is skipped.
#include <cstddef>
#include <deque>
#include <memory>

#include "engine/render/texture.hpp"

namespace qw {

class TextureUploadQueue {
  public:
    // Entries kept at the most; past it the oldest go (they are uploaded at their draw).
    static constexpr std::size_t kMaxEntries = 1024;

    void Add(const std::shared_ptr<Texture>& texture);
    // The oldest texture still alive, taken off the queue; nullptr when none is left.
    std::shared_ptr<Texture> TakeNext();
    std::size_t size() const { return entries_.size(); }

  private:
    std::deque<std::weak_ptr<Texture>> entries_;
};

}  // namespace qw
