/*
 * A bounded first-in, first-out queue; expired textures still count towards its size until
 * TakeNext or a full Add removes them.
 */
#include "engine/render/upload_queue.hpp"

namespace qw {

void TextureUploadQueue::Add(const std::shared_ptr<Texture>& texture) {
    if (!texture) return;
    if (entries_.size() >= kMaxEntries) entries_.pop_front();
    entries_.push_back(texture);
}

std::shared_ptr<Texture> TextureUploadQueue::TakeNext() {
    while (!entries_.empty()) {
        std::shared_ptr<Texture> texture = entries_.front().lock();
        entries_.pop_front();
        if (texture) return texture;
    }
    return nullptr;
}

}  // namespace qw
