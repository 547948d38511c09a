// The comic screen built by its layout, on clips written by each test into the book's comic
// folder: chapter 1 lists comics for levels 2, 3 and 5; level 3's file is missing, level 4
// has a file but is not listed, level 5's first frame does not decode. Each clip shows its
// frames at 4 a second.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>

#include "engine/assets/picture_preloader.hpp"
#include "engine/render/texture.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/raw_image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/video/clip_preloader.hpp"
#include "engine/video/video_clip.hpp"
#include "engine/video/video_player.hpp"
#include "game/screens/comic/comic_layout.hpp"
#include "game/screens/comic/ui_comic_panel.hpp"
#include "tests/game/screens/screen_scene.hpp"

namespace qw::game::test {
namespace {

// One comic screen with its own scene, clips and callback count. Tests that loop over cases build
// a new one per case, so no prepared clip or count carries over from the case before.
struct ComicScene {
    ComicScene() {
        scene.WriteClip("book/chapter1/comic/2", {"ok", "ok"});  // 0.5 s
        scene.WriteClip("book/chapter1/comic/4", {"ok"});
        scene.WriteClip("book/chapter1/comic/5", {"broken", "ok"});
    }

    // Prepared means that the player holds a clip, whether or not the comic can be seen.
    bool Prepared() const { return comic->vPlayer->clip() != nullptr; }
    // Shows the comic with a callback that counts its runs.
    void ShowCounted() {
        comic->ShowComic([this] { ++ends; });
    }

    // Must stay above comic: members are initialised in this order, and the screen is built under
    // this scene's UI.
    ScreenScene scene{{{2, 3, 5}}};
    UIComicPanel* comic = BuildComicScreen(scene.ui());
    int ends = 0;
};

class ComicTest : public ::testing::Test, public ComicScene {};

// Level 2 is listed and has a file, 3 is only listed, 4 only has a file and 6 has neither, so each
// condition is tested without the other.
TEST(ComicScreen, OnlyAListedLevelWithAClipFilePreparesAComicUnseen) {
    EXPECT_EQ(UIComicPanel::ComicPath(1, 5), "book/chapter1/comic/5");
    struct Case {
        int level;
        bool prepared;
    } cases[] = {{2, true}, {3, false}, {4, false}, {6, false}};
    for (const Case& c : cases) {
        ComicScene fresh;
        fresh.comic->ReadyComic(1, c.level);
        EXPECT_EQ(fresh.Prepared(), c.prepared) << "level " << c.level;
        // A prepared comic already counts as shown, since it plays at alpha 0; what tells unseen
        // from seen is the alpha, not IsShown.
        EXPECT_EQ(fresh.comic->IsShown(), c.prepared) << "level " << c.level;
        if (c.prepared) {
            EXPECT_FLOAT_EQ(fresh.comic->group->alpha, 0);
            EXPECT_TRUE(fresh.comic->vPlayer->isPlaying());
        }
        // With nothing prepared the callback runs inside ShowComic itself, so the count is 1
        // before any frame has run; with a comic prepared it has to wait for the end.
        fresh.ShowCounted();
        EXPECT_EQ(fresh.ends, c.prepared ? 0 : 1) << "level " << c.level;
    }
}

TEST_F(ComicTest, AnUnlistedLevelKeepsThePreparedComicAMissingFileDropsIt) {
    comic->ReadyComic(1, 2);
    comic->ReadyComic(1, 4);
    EXPECT_TRUE(Prepared()) << "not listed: nothing changes";
    comic->ReadyComic(1, 3);
    EXPECT_FALSE(Prepared()) << "listed, no clip: none";
    ShowCounted();
    EXPECT_EQ(ends, 1);
}

TEST_F(ComicTest, ShowRestartsFromTheFirstFrameOnAClearedPicture) {
    Texture& picture = *comic->vPlayer->targetTexture;
    comic->ReadyComic(1, 5);
    // 0.375 s at 4 frames a second is one and a half frames, so the clip is in the middle of frame
    // index 1, clear of either edge.
    scene.Run(0.375f);  // unseen, on the second frame: the picture shows it
    ASSERT_EQ(comic->vPlayer->frame(), 1);
    ASSERT_EQ(picture.Pixel(0, 0)[3], 255);

    const std::uint64_t version = picture.version;
    ShowCounted();
    EXPECT_FLOAT_EQ(comic->group->alpha, 1);
    EXPECT_EQ(comic->vPlayer->time(), 0);
    EXPECT_TRUE(comic->vPlayer->isPlaying());
    EXPECT_GT(picture.version, version);
    // The first frame cannot be drawn, so nothing of the earlier frame may be left.
    for (int y = 0; y < picture.height; y += 97)
        for (int x = 0; x < picture.width; x += 89)
            for (int c = 0; c < 4; ++c) ASSERT_EQ(picture.Pixel(x, y)[c], 0) << x << "," << y;
    EXPECT_EQ(comic->rawImageVideo->texture, comic->vPlayer->targetTexture);
}

TEST_F(ComicTest, EndsHalfASecondAfterTheClipWithTheCallbackOnce) {
    comic->ReadyComic(1, 2);
    // Half of the clip plays unseen. The show starts it again, so the end below is measured as the
    // full 0.5 s from the show and not as the 0.25 s that were left.
    scene.Run(0.25f);
    ShowCounted();
    const float clipEnd = scene.RunUntil([&] { return !comic->vPlayer->isPlaying(); });
    EXPECT_NEAR(clipEnd, 0.5f, kFrame);
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(comic->IsShown());
    const float closed = scene.RunUntil([&] { return ends > 0; });
    EXPECT_NEAR(closed, UIComicPanel::kCloseDelay, kFrame);
    EXPECT_FALSE(comic->IsShown());
    EXPECT_FALSE(Prepared());
    scene.Run(2);
    EXPECT_EQ(ends, 1);
}

// The clip ends at 0.5 s and the close is due at 1.0 s, so a skip at 0.25 comes while it plays and
// one at 0.75 during the wait.
TEST(ComicScreen, SkipEndsOnceWhetherPlayingOrWaitingToClose) {
    struct Case {
        float skipAfter;  // seconds after ShowComic
        bool playing;
    } cases[] = {{0.25f, true}, {0.75f, false}};
    for (const Case& c : cases) {
        ComicScene fresh;
        fresh.comic->ReadyComic(1, 2);
        fresh.ShowCounted();
        fresh.scene.Run(c.skipAfter);
        ASSERT_EQ(fresh.comic->vPlayer->isPlaying(), c.playing);
        fresh.comic->buttonSkip->onClick.Raise();
        EXPECT_EQ(fresh.ends, 1) << c.skipAfter;
        EXPECT_FALSE(fresh.comic->IsShown());
        EXPECT_FALSE(fresh.comic->vPlayer->isPlaying());
        EXPECT_FALSE(fresh.Prepared());
        // Calls the handler directly, with no comic left to end. The 2 s that follow pass the 1.0
        // s mark where the first close was due.
        fresh.comic->ButtonSkipOnClick();
        fresh.scene.Run(2);
        EXPECT_EQ(fresh.ends, 1) << "a second skip and the delayed end do nothing";
    }
}

TEST_F(ComicTest, AComicThatEndsUnseenIsDroppedAndShowThenEndsAtOnce) {
    comic->ReadyComic(1, 2);
    // The clip's 0.5 s and the close delay's 0.5 s are both over at 1.25 s, so the comic has
    // closed with no callback to run.
    scene.Run(1.25f);
    EXPECT_FALSE(comic->IsShown());
    EXPECT_FALSE(Prepared());
    ShowCounted();
    EXPECT_EQ(ends, 1);
}

TEST_F(ComicTest, AShowWhileAnUnseenEndIsClosingPlaysTheWholeComic) {
    comic->ReadyComic(1, 2);
    scene.Run(0.75f);  // ended unseen at 0.5; its close is due at 1.0
    ShowCounted();
    // Takes the clock from 0.75 to 1.25 s, past the old close at 1.0 but just to the end of the
    // restarted clip.
    scene.Run(0.5f);
    EXPECT_TRUE(comic->IsShown()) << "the earlier close must not end the shown comic";
    EXPECT_EQ(ends, 0);
    const float sinceShow = 0.5f + scene.RunUntil([&] { return ends > 0; });
    EXPECT_NEAR(sinceShow, 0.5f + UIComicPanel::kCloseDelay, kFrame) << "its own clip and close";
}

TEST_F(ComicTest, APreloadedComicStartsAndRestartsOnFramesDecodedAhead) {
    // Frames that take no time, until the worker has nothing left to decode.
    auto awaitDecodes = [&] {
        // The limit keeps a stalled worker from hanging the test, which then goes on to its
        // checks.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (PicturePreloader::Of(scene.world).pending() > 0 &&
               std::chrono::steady_clock::now() < until) {
            scene.world.Step(0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    };
    UIComicPanel::PreloadComic(scene.world, 1, 2);
    awaitDecodes();
    comic->ReadyComic(1, 2);
    ASSERT_TRUE(Prepared());
    const VideoClip& clip = *comic->vPlayer->clip();
    EXPECT_TRUE(clip.IsDecoded(1)) << "the frames after the first came with it";
    EXPECT_EQ(comic->vPlayer->targetTexture->Pixel(0, 0)[3], 255) << "the first frame shows";
    // Moves to the second frame, so the show has to go back to the first; the wait after it lets
    // the frames needed for that be decoded ahead.
    scene.Run(0.375f);
    awaitDecodes();
    ShowCounted();
    EXPECT_EQ(comic->vPlayer->targetTexture->Pixel(0, 0)[3], 255);
    EXPECT_EQ(clip.inPlaceDecodes(), 0) << "neither the start nor the restart decoded a frame";

    // A level that lists no comic lets a comic preloaded for it go.
    UIComicPanel::PreloadComic(scene.world, 1, 4);
    // Preloading holds a level's clip even when the level is not listed; ReadyComic is what
    // releases it.
    ASSERT_EQ(ClipPreloader::Of(scene.world).heldPath(), UIComicPanel::ComicPath(1, 4));
    comic->ReadyComic(1, 4);
    EXPECT_EQ(ClipPreloader::Of(scene.world).heldPath(), "");
}

TEST_F(ComicTest, ThePictureIsLetterboxedToTheClipsShape) {
    comic->ReadyComic(1, 2);
    scene.Run(kFrame);
    const Rect r = comic->rawImageVideo->GetComponent<RectTransform>()->rect();
    EXPECT_FLOAT_EQ(r.w, 1080);
    EXPECT_FLOAT_EQ(r.h, 1080) << "a square clip on a tall screen";
    EXPECT_EQ(comic->rawImageVideo->GetComponent<RectTransform>()->anchoredPosition(), (Vec2{}));
}

}  // namespace
}  // namespace qw::game::test
