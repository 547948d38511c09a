// A clip preloaded is read at once and its first frames arrive from the worker, so that the
// one who takes it plays it without decoding on its first frame; a clip that cannot be read is
// left, quietly, to whoever takes it.
#include "engine/video/clip_preloader.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "engine/assets/resources.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/render/texture.hpp"
#include "tests/support/media_fixtures.hpp"

namespace qw {
namespace {

// Each test gets its own folder with a six-frame clip, a one-frame clip and a bad one. The
// members' order matters: resources is built from dir's path, and the world goes first at the end,
// while the resources it was given still exist.
class ClipPreloaderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (int i = 0; i < 6; ++i)
            test::WritePng(dir.File("comic/1/" + std::to_string(i) + ".png"), 4, 4, 0x336699ff);
        test::WriteText(dir.File("comic/1.clip.json"), R"({"fps": 10, "width": 4, "height": 4,
            "frames": [{"image": "1/0.png"}, {"image": "1/1.png"}, {"image": "1/2.png"},
                       {"image": "1/3.png"}, {"image": "1/4.png"}, {"image": "1/5.png"}]})");
        test::WriteText(
            dir.File("comic/2.clip.json"),
            R"({"fps": 10, "width": 4, "height": 4, "frames": [{"image": "1/0.png"}]})");
        test::WriteText(dir.File("comic/bad.clip.json"), R"({"fps": 10, "frames": []})");
        world.SetService<Resources>(&resources);
    }

    ClipPreloader& preloader() { return ClipPreloader::Of(world); }

    // Runs frames until the clip's decodes asked for have come back.
    void AwaitDecodes(const VideoClip& clip) {
        // The deadline turns a decode that never comes back into a failure instead of a hang.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (clip.decodingCount() > 0 && std::chrono::steady_clock::now() < until) {
            world.Step(1.f / 60);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // A fatal assertion in a helper leaves only the helper; the calling test goes on.
        ASSERT_EQ(clip.decodingCount(), 0u);
    }

    test::TempFolder dir;
    Resources resources{{dir.path()}};
    World world;
};

TEST_F(ClipPreloaderTest, TheClipTakenIsTheOnePreloadedWithItsFirstFramesDecoded) {
    preloader().Preload("comic/1");
    EXPECT_EQ(preloader().heldPath(), "comic/1");
    std::shared_ptr<VideoClip> clip = preloader().Take("comic/1");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(preloader().heldPath(), "") << "let go once taken";
    AwaitDecodes(*clip);
    // With three frames ahead, frames 0 to 3 are decoded and 4 and 5 are not.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(clip->IsDecoded(i), i <= VideoClip::kFramesAhead) << i;

    Texture shown;
    EXPECT_TRUE(clip->ShowFrame(0, shown));
    EXPECT_TRUE(clip->ShowFrame(1, shown));
    EXPECT_EQ(clip->inPlaceDecodes(), 0);
    // The first clip is still held here, so a newly read one cannot share its address and the
    // comparison is sound.
    EXPECT_NE(preloader().Take("comic/1"), clip) << "taken twice: read anew";
}

TEST_F(ClipPreloaderTest, APreloadReplacesTheClipHeldAndAnyTakeLetsItGo) {
    // A clip read by the take has no frames on their way; a preloaded one has its first.
    auto preloaded = [](const VideoClip& clip) { return clip.IsDecoded(0) || clip.IsDecoding(0); };
    // The second preload pushes out the first before anyone takes it, so the take of comic/1 below
    // has to read the file itself.
    preloader().Preload("comic/1");
    preloader().Preload("comic/2");
    EXPECT_EQ(preloader().heldPath(), "comic/2");
    const std::shared_ptr<VideoClip> one = preloader().Take("comic/1");
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->frames().size(), 6u);
    EXPECT_FALSE(preloaded(*one));
    EXPECT_EQ(preloader().heldPath(), "") << "the one held for another clip went too";
    // This clip was preloaded too, but the take of the other path dropped it, so it is read anew
    // with no decodes asked for.
    const std::shared_ptr<VideoClip> two = preloader().Take("comic/2");
    ASSERT_NE(two, nullptr);
    EXPECT_FALSE(preloaded(*two));

    preloader().Preload("comic/2");
    preloader().Release();
    EXPECT_EQ(preloader().heldPath(), "");
    EXPECT_FALSE(preloaded(*preloader().Take("comic/2")));
    // The same preload without a release in between gives the opposite answer, which shows that
    // the release made the difference above.
    preloader().Preload("comic/2");
    EXPECT_TRUE(preloaded(*preloader().Take("comic/2")));
}

TEST_F(ClipPreloaderTest, AMissingOrBadClipIsLeftQuietlyToWhoeverTakesIt) {
    LogCapture log;
    preloader().Preload("comic/bad");
    preloader().Preload("comic/none");
    EXPECT_EQ(preloader().heldPath(), "");
    // The text after the check is evaluated only when the check fails, so indexing the empty list
    // does no harm on success.
    EXPECT_TRUE(log.errors().empty()) << log.errors()[0];
    EXPECT_EQ(preloader().Take("comic/none"), nullptr);
    EXPECT_TRUE(log.errors().empty()) << "no clip is no problem";
    // The earlier preload of this file logged nothing, and neither may this one: the single error
    // counted below has to come from the take.
    preloader().Preload("comic/bad");
    EXPECT_EQ(preloader().Take("comic/bad"), nullptr);
    ASSERT_EQ(log.errors().size(), 1u) << "reported once, by the take";
    EXPECT_TRUE(log.HasError("comic/bad.clip.json")) << log.errors()[0];

    World bare;  // no resources: nothing to read
    ClipPreloader::Of(bare).Preload("comic/1");
    EXPECT_EQ(ClipPreloader::Of(bare).Take("comic/1"), nullptr);
}

}  // namespace
}  // namespace qw
