// Pictures decoded on the worker arrive in the resources' cache at the start of a frame, are
// held by their group until it is released or asked for again, never report anything, and
// never reach a preloader or a world that is gone.
#include "engine/assets/picture_preloader.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "engine/assets/resources.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/render/upload_queue.hpp"
#include "tests/support/media_fixtures.hpp"

namespace qw {
namespace {

// Gives each test a folder of small pictures, a Resources over it and a world whose preloader
// fills that Resources' cache. The order of the members matters: resources is built from dir's
// path, and as members are destroyed in reverse, the world goes while the resources and the upload
// queue still exist.
class PicturePreloaderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* name : {"ui/a.png", "ui/b.png", "ui/c.png", "book/level/a.png"})
            test::WritePng(dir.File(name), 4, 4, 0x336699ff);
        test::WriteText(dir.File("ui/notes.txt"), "not a picture");
        // The preloader fetched from this world and the tests must look at the same cache, so this
        // comes before the first preload.
        world.SetService<Resources>(&resources);
    }

    // Runs frames until every decode asked for has arrived (or a few seconds passed).
    void RunUntilDelivered() {
        // The limit is twenty seconds. It makes a decode that never arrives fail the assertion
        // below instead of hanging the run.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (preloader().pending() > 0 && std::chrono::steady_clock::now() < until) {
            world.Step(1.f / 60);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // One more frame runs even if nothing was pending on entry. The assertion after it ends
        // just this helper, not the calling test, which goes on with its own checks.
        world.Step(1.f / 60);
        ASSERT_EQ(preloader().pending(), 0u);
    }

    PicturePreloader& preloader() { return PicturePreloader::Of(world); }

    test::TempFolder dir;
    Resources resources{{dir.path()}};
    TextureUploadQueue uploads;  // the world's only where a test sets it
    World world;
};

TEST_F(PicturePreloaderTest, PicturesDeliveredJoinTheWorldsUploadQueueInTheirOrder) {
    world.SetService<TextureUploadQueue>(&uploads);
    preloader().Preload("g", {"ui/a", "ui/b", "ui/missing"});
    RunUntilDelivered();
    EXPECT_EQ(uploads.TakeNext(), resources.CachedTexture("ui/a"));
    EXPECT_EQ(uploads.TakeNext(), resources.CachedTexture("ui/b"));
    // The missing picture leaves no entry behind, so the queue is empty after two.
    EXPECT_EQ(uploads.TakeNext(), nullptr);

    // A picture let go before the renderer took it is not uploaded for nothing.
    preloader().Preload("h", {"ui/c"});
    RunUntilDelivered();
    // Nothing in the test holds ui/c, so the group's hold is the last one, and the entry queued
    // for the picture must then yield null.
    preloader().Release("h");
    EXPECT_EQ(uploads.TakeNext(), nullptr);
}

TEST_F(PicturePreloaderTest, PicturesArriveAtAFramesStartAndAreHeldUntilTheGroupIsReleased) {
    preloader().Preload("g", {"ui/a", "ui/b"});
    // No frame has run yet, so the cache must be empty even if the worker has already finished
    // decoding.
    EXPECT_EQ(resources.CachedTexture("ui/a"), nullptr) << "only the main thread adopts them";
    RunUntilDelivered();
    EXPECT_EQ(preloader().held("g"), 2u);
    const std::shared_ptr<Texture> a = resources.CachedTexture("ui/a");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->name, "ui/a");
    EXPECT_EQ(resources.LoadTexture("ui/a"), a) << "taken from the cache, not decoded again";
    EXPECT_EQ(resources.LoadSprite("ui/b")->texture, resources.CachedTexture("ui/b"));

    // These pointers keep the picture alive past the release. Without them the cache would have
    // nothing to return below.
    const std::shared_ptr<Texture> keptA = resources.LoadTexture("ui/a");
    preloader().Release("g");
    EXPECT_EQ(preloader().held("g"), 0u);
    EXPECT_EQ(resources.CachedTexture("ui/a"), keptA) << "whoever took it keeps it";
    world.Step(1.f / 60);
    EXPECT_EQ(resources.CachedTexture("ui/c"), nullptr);
}

TEST_F(PicturePreloaderTest, AFolderOrATemplateNamesThePicturesToDecode) {
    preloader().PreloadFolder("ui", "ui");
    // Three sprite fields, one picture to hold: book/level/a counts, ui/c belongs to a DifPoint
    // and not to a SpriteRenderer, and ui/missing has no file.
    test::WriteText(dir.File("book/level.json"), R"({"name": "level", "children": [
        {"name": "a", "components": [{"type": "SpriteRenderer", "sprite": "book/level/a"}]},
        {"name": "deep", "children": [{"name": "x", "components": [
            {"type": "DifPoint", "sprite": "ui/c"},
            {"type": "SpriteRenderer", "sprite": "ui/missing"}]}]}]})");
    preloader().PreloadTemplatePictures("level", "book/level");
    RunUntilDelivered();
    EXPECT_EQ(preloader().held("ui"), 3u) << "a, b and c; not the text file";
    EXPECT_EQ(preloader().held("level"), 1u) << "only sprite renderers' pictures that exist";
    EXPECT_NE(resources.CachedTexture("book/level/a"), nullptr);
}

TEST_F(PicturePreloaderTest, ProblemsAreLeftToWhoeverLoadsThePictureLater) {
    test::WriteText(dir.File("ui/broken.png"), "not a png at all");
    test::WriteText(dir.File("book/bad.json"), "{ not json");
    LogCapture log;
    // A file that does not decode, a file that does not exist, a path that climbs out of the root
    // and an empty path: none may be logged or counted as held.
    preloader().Preload("g", {"ui/broken", "ui/nothing", "../ui/a", ""});
    preloader().PreloadTemplatePictures("t", "book/bad");
    preloader().PreloadTemplatePictures("u", "book/none");
    RunUntilDelivered();
    // The message reads errors()[0] safely, because gtest evaluates it when the expectation fails,
    // and then there is at least one error.
    EXPECT_TRUE(log.errors().empty()) << log.errors()[0];
    EXPECT_EQ(preloader().held("g"), 0u);
    EXPECT_EQ(resources.LoadTexture("ui/broken"), nullptr);
    // The log has been open since before the preloads, so a count of one shows that the error came
    // from LoadTexture.
    EXPECT_EQ(log.errors().size(), 1u) << "reported once, by the load";
}

TEST_F(PicturePreloaderTest, ACachedPictureIsNotDecodedAgainAndANewAskReplacesTheOld) {
    // Holding the pointer keeps ui/a in the cache, so the ask below finds it there: no decode
    // starts, and the group takes no hold of its own.
    const std::shared_ptr<Texture> a = resources.LoadTexture("ui/a");
    preloader().Preload("g", {"ui/a"});
    EXPECT_EQ(preloader().pending(), 0u);
    EXPECT_EQ(preloader().held("g"), 0u);

    preloader().Preload("g", {"ui/b"});
    // The second ask for the same group drops the first, whether or not ui/b has been decoded by
    // then.
    preloader().Preload("g", {"ui/c"});
    RunUntilDelivered();
    EXPECT_EQ(preloader().held("g"), 1u);
    EXPECT_NE(resources.CachedTexture("ui/c"), nullptr);
    EXPECT_EQ(resources.CachedTexture("ui/b"), nullptr) << "asked for no longer: not kept";
    EXPECT_EQ(resources.CachedTexture("ui/a"), a);
}

TEST_F(PicturePreloaderTest, AFileAskedForGoesBeforeTheGroupsAndComesBackToItsAskerOnly) {
    preloader().Preload("g", {"ui/a", "ui/b", "ui/c"});
    struct Back {
        std::shared_ptr<Texture> picture;
        std::string error;
        int calls = 0;
        bool cBefore = false;  // the group's last picture had arrived before it
    } good, broken, cancelled;
    // Makes a callback that records its result in the given Back. It captures by reference, so the
    // Back objects must outlive the deliveries.
    auto into = [&](Back& back) {
        return [&](std::shared_ptr<Texture> picture, const std::string& error) {
            back.picture = std::move(picture);
            back.error = error;
            // ui/c is the last of the group, so finding it absent at this moment shows that the
            // file overtook at least that one.
            back.cBefore = resources.CachedTexture("ui/c") != nullptr;
            ++back.calls;
        };
    };
    test::WriteText(dir.File("ui/broken.png"), "not a png at all");
    // The numbers are not used; what counts is how long the askers live. For the zero calls
    // expected below, the preloader must not keep an asker alive itself.
    auto asker = std::make_shared<int>(0);
    auto gone = std::make_shared<int>(0);
    ASSERT_TRUE(preloader().DecodeFile(dir.File("book/level/a.png"), asker, into(good)));
    ASSERT_TRUE(preloader().DecodeFile(dir.File("ui/broken.png"), asker, into(broken)));
    ASSERT_TRUE(preloader().DecodeFile(dir.File("ui/a.png"), gone, into(cancelled)));
    // The asker goes before any frame has run, so its callback must be dropped whether its decode
    // has finished or not.
    gone.reset();
    EXPECT_EQ(good.calls, 0) << "only at a frame's start";
    RunUntilDelivered();

    EXPECT_EQ(good.calls, 1);
    ASSERT_NE(good.picture, nullptr);
    EXPECT_EQ(good.picture->width, 4);
    EXPECT_FALSE(good.cBefore) << "asked after the group, decoded before most of it";
    EXPECT_EQ(resources.CachedTexture("book/level/a"), nullptr) << "neither cached nor held";
    EXPECT_EQ(broken.calls, 1);
    // A failed decode still calls back once, with a null picture and the reason as text.
    EXPECT_EQ(broken.picture, nullptr);
    EXPECT_FALSE(broken.error.empty());
    EXPECT_EQ(cancelled.calls, 0) << "its asker went";

    // An asker that goes after the decode, before its frame, is not called either.
    ASSERT_TRUE(preloader().DecodeFile(dir.File("ui/b.png"), asker, into(cancelled)));
    // Waits until the decoded picture is queued for the main thread, without running a frame. The
    // asker can then be dropped exactly between the decode and its delivery.
    while (preloader().pending() > 0 && world.mainThread()->pending() == 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    asker.reset();
    RunUntilDelivered();
    EXPECT_EQ(cancelled.calls, 0);
}

TEST_F(PicturePreloaderTest, DecodesThatOutliveTheirGroupOrTheirWorldReachNothing) {
    preloader().Preload("g", {"ui/a", "ui/b", "ui/c"});
    preloader().Release("g");
    RunUntilDelivered();
    EXPECT_EQ(resources.CachedTexture("ui/a"), nullptr);

    // This asker outlives all the rounds, so a callback that stays away does so because of the
    // world and not because its asker went.
    const auto asker = std::make_shared<int>(0);
    // The rounds vary the moment at which the world goes. Even rounds destroy it at once; odd
    // rounds first sleep 200 microseconds times the round, from 0.2 ms in round 1 to 3.8 ms in
    // round 19, and run a frame.
    for (int round = 0; round < 20; ++round) {
        auto other = std::make_unique<World>();
        other->SetService<Resources>(&resources);
        PicturePreloader::Of(*other).Preload("g", {"ui/a", "ui/b", "ui/c", "book/level/a"});
        int called = 0;
        PicturePreloader::Of(*other).DecodeFile(
            dir.File("ui/a.png"), asker,
            [&](std::shared_ptr<Texture>, const std::string&) { ++called; });
        if (round % 2 == 1) {
            std::this_thread::sleep_for(std::chrono::microseconds(200 * round));
            other->Step(1.f / 60);
        }
        other.reset();  // mid-decode, or with deliveries waiting in the closed queue
        // Even if a frame delivered the picture, the group's hold went with the world, so the
        // shared cache must have lost it.
        EXPECT_EQ(resources.CachedTexture("ui/c"), nullptr);
        // Zero or one: an odd round's single frame may come before or after the decode is done.
        EXPECT_LE(called, 1);
        const int afterWorld = called;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        EXPECT_EQ(called, afterWorld) << "nothing runs once the world is gone";
    }
}

}  // namespace
}  // namespace qw
