// The textures to upload ahead come out oldest first, once each, skipping those nobody holds.
#include "engine/render/upload_queue.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace qw {
namespace {

TEST(TextureUploadQueue, HandsOutTheLivingOnceEachOldestFirst) {
    TextureUploadQueue queue;
    const auto a = Texture::Create(1, 1, "a");
    const auto c = Texture::Create(1, 1, "c");
    queue.Add(a);
    queue.Add(Texture::Create(1, 1, "b"));  // held by nobody
    queue.Add(nullptr);
    queue.Add(c);
    EXPECT_EQ(queue.TakeNext(), a);
    EXPECT_EQ(queue.TakeNext(), c);
    EXPECT_EQ(queue.TakeNext(), nullptr);
    EXPECT_EQ(queue.size(), 0u);
}

TEST(TextureUploadQueue, PastItsBoundTheOldestGo) {
    TextureUploadQueue queue;
    std::vector<std::shared_ptr<Texture>> held;
    for (std::size_t i = 0; i < TextureUploadQueue::kMaxEntries + 2; ++i) {
        held.push_back(Texture::Create(1, 1, "t"));
        queue.Add(held.back());
    }
    EXPECT_EQ(queue.size(), TextureUploadQueue::kMaxEntries);
    EXPECT_EQ(queue.TakeNext(), held[2]);
}

}  // namespace
}  // namespace qw
