// VideoClip and VideoPlayer on a tiny clip written by each test: three 4x4 frames of one
// colour each (red, green, blue) held 1, 2 and 1 slots at 10 fps, so the clip lasts 0.4 s.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/assets/resources.hpp"
#include "engine/audio/recording_audio.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/video/render_texture.hpp"
#include "engine/video/video_clip.hpp"
#include "engine/video/video_player.hpp"
#include "tests/support/media_fixtures.hpp"

namespace qw {
namespace {

// Colours are packed as 0xRRGGBBAA, the layout PixelOf returns.
constexpr std::uint32_t kRed = 0xff0000ff, kGreen = 0x00ff00ff, kBlue = 0x0000ffff,
                        kWhite = 0xffffffff;

// Packs the four bytes of a pixel with red highest, so ff 00 00 ff reads as 0xff0000ff. Each byte
// is widened to unsigned before its shift, since 0xff shifted by 24 does not fit a signed 32-bit
// int.
std::uint32_t PixelOf(Texture& t, int x = 0, int y = 0) {
    const std::uint8_t* p = t.Pixel(x, y);
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
           std::uint32_t{p[3]};
}

// Gives each test a loaded clip and a player that has it set but is not yet playing. The members'
// order matters: resources needs dir's path, and audio stands before the world so that it outlives
// a world that uses it as a service.
class VideoTest : public ::testing::Test {
  protected:
    void SetUp() override {
        test::WritePng(dir.File("comic/1/a.png"), 4, 4, kRed);
        test::WritePng(dir.File("comic/1/b.png"), 4, 4, kGreen);
        test::WritePng(dir.File("comic/1/c.png"), 4, 4, kBlue);
        // The first frame leaves its hold out and gets 1, so the slots are 1 + 2 + 1 = 4.
        test::WriteText(dir.File("comic/1.clip.json"), R"({
            "fps": 10, "width": 4, "height": 4,
            "frames": [{"image": "1/a.png"}, {"image": "1/b.png", "hold": 2},
                       {"image": "1/c.png", "hold": 1}],
            "sound": "sound/comic"})");
        clip = VideoClip::Load(resources, "comic/1");
        // A fatal failure during SetUp keeps the test body from running, so the tests may use the
        // clip without checking it.
        ASSERT_NE(clip, nullptr);
        player = world.CreateObject("comic")->AddComponent<VideoPlayer>();
        player->targetTexture = target;
        player->SetClip(clip);
    }

    // Steps the world in slices of dt. The count is rounded, not cut: 0.15 / 0.05f comes out just
    // under 3, and truncation would run two steps. Zero seconds runs none.
    void Run(double seconds, float dt = 0.05f) {
        for (int i = 0, n = static_cast<int>(std::lround(seconds / dt)); i < n; ++i) world.Step(dt);
    }

    test::TempFolder dir;
    Resources resources{{dir.path()}};
    RecordingAudio audio;
    World world;
    std::shared_ptr<VideoClip> clip;
    VideoPlayer* player = nullptr;
    std::shared_ptr<Texture> target = Texture::Create(4, 4, "video");
};

TEST_F(VideoTest, ClipReadsItsFramesHoldsAndSound) {
    EXPECT_EQ(clip->slotCount(), 4);
    EXPECT_DOUBLE_EQ(clip->duration(), 0.4);
    EXPECT_EQ(clip->sound(), "sound/comic");
    ASSERT_EQ(clip->frames().size(), 3u);
    EXPECT_EQ(clip->frames()[1].hold, 2);
    EXPECT_EQ(clip->frames()[0].hold, 1);
    // The frames start at 0, 0.1 and 0.3 s, and a time exactly on a boundary belongs to the later
    // frame. Times before the start give the first frame, and times at or past the end give the
    // last.
    struct {
        double t;
        int frame;
    } cases[] = {{-1, 0}, {0, 0}, {0.0999, 0}, {0.1, 1}, {0.2, 1}, {0.3, 2}, {0.4, 2}, {9, 2}};
    for (const auto& c : cases) EXPECT_EQ(clip->FrameAt(c.t), c.frame) << "t=" << c.t;
}

TEST_F(VideoTest, ShowsTheFrameOfThePlaybackTime) {
    // The waits add up to 0, 0.05, 0.1, 0.25, 0.3 and 0.35 s. The last sample stays short of the
    // end at 0.4 s, so the player must still be playing at each one.
    struct Sample {
        double after;  // seconds of play since the previous sample
        int frame;
        std::uint32_t colour;
    } samples[] = {{0, 0, kRed},      {0.05, 0, kRed},  {0.05, 1, kGreen},
                   {0.15, 1, kGreen}, {0.05, 2, kBlue}, {0.05, 2, kBlue}};
    player->Play();
    double at = 0;
    for (const auto& s : samples) {
        Run(s.after);
        at += s.after;
        SCOPED_TRACE("t=" + std::to_string(at));
        EXPECT_TRUE(player->isPlaying());
        // The steps are floats, so their sum is compared with a small tolerance.
        EXPECT_NEAR(player->time(), at, 1e-5);
        EXPECT_EQ(player->frame(), s.frame);
        EXPECT_EQ(PixelOf(*target), s.colour);
    }
}

// The target takes each frame at the frame's own size (the renderer scales it where it is
// drawn): a target made at another size is never resampled on the CPU.
TEST_F(VideoTest, TargetTakesEachFrameAtItsOwnSizeOnlyWhenTheFrameChanges) {
    auto big = Texture::Create(8, 6);
    player->targetTexture = big;
    player->Play();
    // Play draws the first frame at once, before any step, so the version has already moved from
    // zero.
    const auto afterFirst = big->version;
    EXPECT_GT(afterFirst, 0u);
    EXPECT_EQ(big->width, 4);
    EXPECT_EQ(big->height, 4);
    ASSERT_EQ(big->rgba.size(), 4u * 4 * 4);
    EXPECT_EQ(PixelOf(*big, 3, 3), kRed);
    Run(0.05);
    // At 0.05 s the first frame is still due and nothing is written; the step to 0.1 s brings the
    // second frame and a new version.
    EXPECT_EQ(big->version, afterFirst);
    Run(0.05);
    EXPECT_GT(big->version, afterFirst);
    EXPECT_EQ(PixelOf(*big, 0, 0), kGreen);
    EXPECT_EQ(PixelOf(*big, 3, 3), kGreen);
}

TEST_F(VideoTest, EndOfClipIsRaisedOncePerPass) {
    // A looping player passes the end at 0.4 and 0.8 s within one second, which makes two events,
    // and stands at 0.2 s, inside the green frame. Without looping the time stays at 0.4 s, even
    // when a single step leaps well past it.
    struct Case {
        const char* name;
        bool looping;
        double seconds;
        float dt;
        int raised;
        bool playing;
        double time;
        std::uint32_t colour;
    } cases[] = {
        {"plays to the end and stops", false, 1.0, 0.05f, 1, false, 0.4, kBlue},
        {"one big step over the end", false, 1.0, 1.0f, 1, false, 0.4, kBlue},
        {"looping passes twice", true, 1.0, 0.05f, 2, true, 0.2, kGreen},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int raised = 0;
        VideoPlayer* seen = nullptr;
        player->SetClip(clip);
        player->isLooping = c.looping;
        const EventToken token = player->loopPointReached.Add([&](VideoPlayer* p) {
            ++raised;
            seen = p;
        });
        player->Play();
        Run(c.seconds, c.dt);
        EXPECT_EQ(raised, c.raised);
        EXPECT_EQ(seen, player);
        EXPECT_EQ(player->isPlaying(), c.playing);
        EXPECT_NEAR(player->time(), c.time, 1e-5);
        EXPECT_EQ(PixelOf(*target), c.colour);
        // The callback refers to raised and seen, which end with this round while the player lives
        // on, so it has to be removed here.
        player->loopPointReached.Remove(token);
    }
}

TEST_F(VideoTest, StopRewindsAndPlayAfterTheEndStartsOver) {
    player->Play();
    Run(0.2);
    player->Stop();
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(player->time(), 0);
    EXPECT_EQ(PixelOf(*target), kGreen);  // the target keeps the last frame shown
    // A stopped player must not move on when the world steps.
    Run(0.2);
    EXPECT_EQ(player->time(), 0);
    player->Play();
    EXPECT_EQ(PixelOf(*target), kRed);

    // Half a second runs past the 0.4 s clip, so the player has stopped by itself and the next
    // Play has to start from zero.
    Run(0.5);
    ASSERT_FALSE(player->isPlaying());
    player->Play();
    EXPECT_EQ(player->time(), 0);
    EXPECT_EQ(PixelOf(*target), kRed);

    player->Pause();
    Run(0.2);
    EXPECT_EQ(player->time(), 0);
    // A seek draws its frame even while paused: 0.35 s lies in the blue frame.
    player->SetTime(0.35);
    EXPECT_EQ(PixelOf(*target), kBlue);
}

TEST_F(VideoTest, RewindOntoAClearedTargetDrawsTheFrameAgain) {
    player->Play();  // frame 0 is showing
    ClearRenderTexture(*target);
    EXPECT_EQ(PixelOf(*target), 0u);
    // The player is already on frame 0, so skipping the draw because the frame number has not
    // changed would leave the target empty.
    player->SetTime(0);
    EXPECT_EQ(PixelOf(*target), kRed);
}

// Six frames of six colours, one slot each at 10 fps ("six.clip.json"), for the frames
// decoded ahead on the world's picture preloader.
constexpr std::uint32_t kSix[] = {kRed, kGreen, kBlue, kWhite, 0x808080ff, 0x000000ff};

// Adds a six-frame clip to the base fixture and gives it to the player. With one slot per frame,
// frame i starts at i * 0.1 s, and the whole clip lasts 0.6 s.
class DecodeAheadTest : public VideoTest {
  protected:
    void SetUp() override {
        VideoTest::SetUp();
        std::string frames;
        for (int i = 0; i < 6; ++i) {
            test::WritePng(dir.File("six/" + std::to_string(i) + ".png"), 4, 4, kSix[i]);
            frames +=
                std::string(i ? "," : "") + R"({"image": "six/)" + std::to_string(i) + R"(.png"})";
        }
        test::WriteText(dir.File("six.clip.json"),
                        R"({"fps": 10, "width": 4, "height": 4, "frames": [)" + frames + "]}");
        six = VideoClip::Load(resources, "six");
        ASSERT_NE(six, nullptr);
        player->SetClip(six);
    }

    // Runs frames that take no time until the decodes asked for have come back.
    void AwaitDecodes() {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (six->decodingCount() > 0 && std::chrono::steady_clock::now() < until) {
            // A step of zero lets finished decodes come in without moving the playback time, so
            // waiting does not change which frame is due.
            world.Step(0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_EQ(six->decodingCount(), 0u);
    }

    // Lists the decoded frames in ascending order, so a test can compare the whole set with one
    // vector.
    std::vector<int> Decoded() const {
        std::vector<int> out;
        for (int i = 0; i < 6; ++i)
            if (six->IsDecoded(i)) out.push_back(i);
        return out;
    }

    std::shared_ptr<VideoClip> six;
};

TEST_F(DecodeAheadTest, TheFramesAfterTheOneShownComeFromTheWorkerAndShowInTurn) {
    player->Play();
    // No step has run since Play, so nothing can have come back from the worker and the first
    // frame has to be decoded on the spot.
    EXPECT_EQ(six->inPlaceDecodes(), 1) << "the first frame, due at once";
    EXPECT_EQ(PixelOf(*target), kRed);
    EXPECT_TRUE(six->IsDecoding(0)) << "the first frame, shown, is asked for again";
    for (int i = 1; i <= VideoClip::kFramesAhead; ++i) EXPECT_TRUE(six->IsDecoding(i)) << i;
    AwaitDecodes();
    EXPECT_EQ(Decoded(), (std::vector<int>{0, 1, 2, 3}));

    // Near the end only the first is ahead, where a restart goes (a looping player's: below).
    const std::vector<int> keptAt[] = {{}, {0, 2, 3, 4}, {0, 3, 4, 5}, {0, 4, 5}, {0, 5}, {0}};
    // At frame 3, frames 4 and 5 are still ahead and frame 0 is kept for a restart, which gives
    // {0, 4, 5}. The frame being shown is no longer among the decoded ones, unless it is frame 0.
    for (int frame = 1; frame < 6; ++frame) {
        Run(0.1);
        SCOPED_TRACE("frame " + std::to_string(frame));
        ASSERT_EQ(player->frame(), frame);
        EXPECT_EQ(PixelOf(*target), kSix[frame]);
        // Waiting here makes sure the next frame is back before it falls due; otherwise it could
        // be decoded in place and spoil the count at the end.
        AwaitDecodes();
        EXPECT_EQ(Decoded(), keptAt[frame]);
    }
    EXPECT_EQ(six->inPlaceDecodes(), 1) << "every later frame was decoded ahead";
}

TEST_F(DecodeAheadTest, AFrameDueBeforeItsDecodeIsBackIsDecodedThenAndTheLateOneDropped) {
    player->Play();
    ASSERT_TRUE(six->IsDecoding(1));
    // No frame has started since: nothing can have come back.
    player->SetTime(0.1);
    EXPECT_EQ(PixelOf(*target), kGreen);
    EXPECT_EQ(six->inPlaceDecodes(), 2);
    EXPECT_FALSE(six->IsDecoding(1)) << "its ask is cancelled";
    player->SetTime(0.45);  // never asked for: the clip is not looping
    EXPECT_EQ(PixelOf(*target), kSix[4]);
    // Three frames have been decoded in place so far: 0 by Play, then 1 and 4 by the two seeks.
    EXPECT_EQ(six->inPlaceDecodes(), 3);
    AwaitDecodes();
    EXPECT_EQ(Decoded(), (std::vector<int>{0, 5})) << "those asked for 2 and 3 were dropped";
    // Decodes that come back later fill the clip's store but must not draw over the frame that is
    // showing.
    EXPECT_EQ(PixelOf(*target), kSix[4]);
}

TEST_F(DecodeAheadTest, RewindsRestartsAndLoopsShowTheFirstFramesWithoutDecodingThem) {
    // Each case reaches the last frame at 0.5 s and goes back to the start in its own way. The
    // looping one runs 0.25 s further, to 0.75 s, which is 0.15 s into the second pass and so on
    // frame 1. The one played again runs to 0.7 s, past the end at 0.6 s.
    struct Case {
        const char* name;
        bool looping;
        double runFor;  // after reaching the last frame; 0: rewound there
        int frame;
        std::uint32_t colour;
    } cases[] = {
        {"rewound", false, 0, 0, kRed},
        {"played again after its end", false, 0.2, 0, kRed},
        {"looped onto its second frame", true, 0.25, 1, kGreen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        player->SetClip(six);
        player->isLooping = c.looping;
        player->Play();
        AwaitDecodes();
        for (int i = 0; i < 5; ++i) {
            Run(0.1);
            AwaitDecodes();
        }
        ASSERT_EQ(player->frame(), 5);
        // Play may itself have decoded the first frame in place, so the count is taken here and
        // only a rise after this point matters.
        const int before = six->inPlaceDecodes();
        if (c.runFor == 0) player->SetTime(0);
        // The rewound case has a runFor of 0 and takes no step, so its frame has to come from what
        // the seek finds already decoded.
        Run(c.runFor);
        if (!c.looping && c.runFor > 0) {
            ASSERT_FALSE(player->isPlaying());
            player->Play();
        }
        EXPECT_EQ(player->frame(), c.frame);
        EXPECT_EQ(PixelOf(*target), c.colour);
        EXPECT_EQ(six->inPlaceDecodes(), before);
    }
}

TEST_F(DecodeAheadTest, AtMostTheFirstAndTheFramesAheadAreKeptOrAskedFor) {
    // Seeks all over the clip, first with the decodes coming back as they may, then with
    // every one back before the next seek.
    const double seeks[] = {0.35, 0.05, 0.55, 0.25, 0.45, 0.15, 0.0, 0.5};
    player->Play();
    // The first round seeks again while decodes may still be out, which tests that old asks are
    // dropped; the second starts each seek with all of them back.
    for (int round = 0; round < 2; ++round) {
        for (const double t : seeks) {
            player->SetTime(t);
            EXPECT_EQ(PixelOf(*target), kSix[six->FrameAt(t)]) << t;
            world.Step(0);
            if (round == 1) AwaitDecodes();
            // The bound is the first frame plus the three ahead, so 4. It holds for the decoded
            // frames and for those under way separately.
            EXPECT_LE(six->decodedCount(), 1u + VideoClip::kFramesAhead) << t;
            EXPECT_LE(six->decodingCount(), 1u + VideoClip::kFramesAhead) << t;
        }
    }
}

TEST_F(DecodeAheadTest, ClipsAndWorldsThatGoWithDecodesUnderWayAreNeverReached) {
    // Larger frames, so that decodes are under way when things go.
    std::string frames;
    for (int i = 0; i < 8; ++i) {
        test::WritePng(dir.File("big/" + std::to_string(i) + ".png"), 512, 512, kSix[i % 6]);
        frames +=
            std::string(i ? "," : "") + R"({"image": "big/)" + std::to_string(i) + R"(.png"})";
    }
    test::WriteText(dir.File("big.clip.json"),
                    R"({"fps": 10, "width": 512, "height": 512, "frames": [)" + frames + "]}");
    // Twelve rounds go through three ways of ending, four times each. The pause before the end
    // grows from 0 to 3.3 ms, so that the decodes are met at different stages.
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // Each round has a world of its own, because one of the endings destroys it before the
        // clip.
        auto other = std::make_unique<World>();
        auto* p = other->CreateObject("video")->AddComponent<VideoPlayer>();
        p->targetTexture = Texture::Create(4, 4);
        std::shared_ptr<VideoClip> big = VideoClip::Load(resources, "big");
        ASSERT_NE(big, nullptr);
        p->SetClip(big);
        p->Play();
        std::this_thread::sleep_for(std::chrono::microseconds(300 * round));
        if (round % 3 == 0) {
            // The clip goes while its decodes wait or run; the frames go on without it.
            p->SetClip(nullptr);
            // The player has just let go of the clip, and this drops the test's own reference. The
            // steps that follow give late results their chance to arrive with no clip to go to.
            big.reset();
            for (int i = 0; i < 5; ++i) other->Step(0.1f);
        } else if (round % 3 == 1) {
            // The world and its worker go first; the clip still shows every frame, in place.
            other.reset();
            Texture shown;
            // Eight frames share six colours, so frames 6 and 7 are red and green again.
            for (int i = 1; i < 8; ++i) {
                ASSERT_TRUE(big->ShowFrame(i, shown));
                ASSERT_EQ(shown.width, 512);
                EXPECT_EQ(PixelOf(shown, 7, 7), kSix[i % 6]);
            }
        } else {
            // The player's object goes, and then the clip it held.
            other->Destroy(&p->gameObject());
            other->Step(0.1f);
            big.reset();
            // One more step after the test's reference is gone, in case a result arrives only now.
            other->Step(0.1f);
        }
    }
}

TEST_F(DecodeAheadTest, AFrameThatCannotBeDecodedIsReportedOnceAndTheLastFrameStays) {
    struct Case {
        const char* name;
        bool ahead;  // decoded on the worker before it is due, or when due
    } cases[] = {{"decoded ahead", true}, {"decoded when due", false}};
    // The file still exists, so loading the clip succeeds; the fault appears only when the picture
    // is decoded.
    test::WriteText(dir.File("six/1.png"), "not a png");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A newly loaded clip for each case starts with no in-place decodes counted and no failure
        // already reported.
        six = VideoClip::Load(resources, "six");
        player->SetClip(six);
        LogCapture log;
        player->Play();
        if (c.ahead) {
            AwaitDecodes();
            // A failed decode counts as decoded too: it has come back, and its error waits until
            // the frame is due.
            ASSERT_TRUE(six->IsDecoded(1));
            EXPECT_TRUE(log.errors().empty()) << "reported when due, not when decoded";
            Run(0.1);
        } else {
            // Seeking straight after Play, with no step between, means the worker's result cannot
            // be in yet, so the bad frame is decoded in place.
            player->SetTime(0.1);
        }
        ASSERT_EQ(player->frame(), 1);
        EXPECT_EQ(PixelOf(*target), kRed);
        // This step goes to 0.15 s, still within the bad frame.
        Run(0.05);  // still due: neither decoded nor reported again
        ASSERT_EQ(log.errors().size(), 1u);
        EXPECT_TRUE(log.HasError("six.clip.json")) << log.errors()[0];
        EXPECT_TRUE(log.HasError("frames[1].image")) << log.errors()[0];
        EXPECT_TRUE(log.HasError("six/1.png")) << log.errors()[0];
        // Frame 0 is one in-place decode in both cases; the failed try at frame 1 adds the second
        // when it was not decoded ahead.
        EXPECT_EQ(six->inPlaceDecodes(), c.ahead ? 1 : 2);
        Run(0.05);
        EXPECT_EQ(player->frame(), 2);
        EXPECT_EQ(PixelOf(*target), kBlue);
        EXPECT_EQ(log.errors().size(), 1u);
    }
}

// A clip of `count` frames of picture 1/a.png, each held `hold` slots, at 10 frames a second.
std::string ManyHolds(int count, int hold) {
    // With a hold of 1, 3000 frames last exactly the 300 s allowed, and one more gives 300.1 s.
    // With a hold of 1048576, 3000 frames come to 3145728000 slots, more than a signed 32-bit int
    // can count.
    std::string frames;
    for (int i = 0; i < count; ++i)
        frames += std::string(i ? ", " : "") + R"({"image": "1/a.png", "hold": )" +
                  std::to_string(hold) + "}";
    return R"({"fps": 10, "width": 4, "height": 4, "frames": [)" + frames + "]}";
}

TEST_F(VideoTest, BadClipFilesAreRefusedNamingFileAndField) {
    // The large numbers each meet a limit: 1e400 is beyond a double, and 4294967297 is 2^32 + 1,
    // which would turn into a harmless 1 if cut to 32 bits. For a clip that is too long, the
    // message names the first frame that ends past 300 s: a hold of 1000000 at 10 fps already ends
    // after 100000 s.
    struct Case {
        const char* name;
        // A string that owns its text, since ManyHolds returns a temporary that a bare pointer
        // would outlive.
        std::string json;
        const char* fragment;
    } cases[] = {
        {"not JSON", R"({"fps": 10, )", "not valid JSON"},
        {"not an object", "[1, 2]", "JSON object"},
        {"no fps", R"({"width": 4, "height": 4, "frames": [{"image": "1/a.png"}]})", "\"fps\""},
        {"zero width", R"({"fps": 10, "width": 0, "height": 4, "frames": [{"image": "1/a.png"}]})",
         "\"width\""},
        {"no height", R"({"fps": 10, "width": 4, "frames": [{"image": "1/a.png"}]})", "\"height\""},
        {"no frames", R"({"fps": 10, "width": 4, "height": 4, "frames": []})", "\"frames\""},
        {"frame without image", R"({"fps": 10, "width": 4, "height": 4, "frames": [{"hold": 2}]})",
         "frames[0].image"},
        {"missing frame file",
         R"({"fps": 10, "width": 4, "height": 4,
             "frames": [{"image": "1/a.png"}, {"image": "1/gone.png"}]})",
         "frames[1].image: no such file"},
        {"frame outside the folder",
         R"({"fps": 10, "width": 4, "height": 4, "frames": [{"image": "../x.png"}]})",
         "frames[0].image"},
        {"zero hold",
         R"({"fps": 10, "width": 4, "height": 4, "frames": [{"image": "1/a.png", "hold": 0}]})",
         "frames[0].hold"},
        {"sound not a path",
         R"({"fps": 10, "width": 4, "height": 4, "frames": [{"image": "1/a.png"}], "sound": 3})",
         "\"sound\""},
        {"a frame rate too large for a double",
         R"({"fps": 1e400, "width": 4, "height": 4, "frames": [{"image": "1/a.png"}]})",
         "not valid JSON at line 1, column 9: number overflow parsing '1e400'"},
        {"a frame rate that never ends a frame",
         R"({"fps": 1e-300, "width": 4, "height": 4, "frames": [{"image": "1/a.png"}]})",
         "\"fps\" must be a number from 0.1 to 1000"},
        {"a hold that runs for days",
         R"({"fps": 10, "width": 4, "height": 4, "frames": [{"image": "1/a.png", "hold": 1000000}]})",
         "the clip would run longer than 300 s (frames[0] ends after 100000 s)"},
        {"holds that add up past 2^31", ManyHolds(3000, 1048576),
         "the clip would run longer than 300 s (frames[0] ends after 104858 s)"},
        {"holds that add up past the bound bit by bit", ManyHolds(3001, 1),
         "the clip would run longer than 300 s (frames[3000] ends after 300.1 s)"},
        {"a hold too large for an int",
         R"({"fps": 10, "width": 4, "height": 4, "frames": [{"image": "1/a.png", "hold": 4294967297}]})",
         "frames[0].hold must be a whole number from 1 to 1048576"},
        {"a picture wider than any the game decodes",
         R"({"fps": 10, "width": 60000, "height": 4, "frames": [{"image": "1/a.png"}]})",
         "\"width\" must be a whole number from 1 to 4096"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::WriteText(dir.File("comic/bad.clip.json"), c.json);
        // A new capture for each case, so that the count of one error below belongs to this file
        // alone.
        LogCapture log;
        std::string problem;
        // The same file is loaded twice. Given a place for the problem, Load hands the text over
        // and logs nothing; without one it logs the error itself, and that line must begin with
        // the same text.
        EXPECT_EQ(VideoClip::Load(resources, "comic/bad", &problem), nullptr);
        EXPECT_TRUE(log.errors().empty()) << "the caller took the problem";
        EXPECT_NE(problem.find(c.fragment), std::string::npos) << problem;
        EXPECT_EQ(VideoClip::Load(resources, "comic/bad"), nullptr);
        ASSERT_EQ(log.errors().size(), 1u);
        EXPECT_EQ(log.errors()[0].find(problem), 0u) << log.errors()[0];
        EXPECT_TRUE(log.HasError("comic/bad.clip.json")) << log.errors()[0];
        EXPECT_TRUE(log.HasError(c.fragment)) << log.errors()[0];
    }
}

// A clip file that does not exist gives null without an error, unlike one that is there but cannot
// be used.
TEST_F(VideoTest, MissingClipIsQuiet) {
    LogCapture log;
    EXPECT_EQ(VideoClip::Load(resources, "comic/7"), nullptr);
    EXPECT_TRUE(log.errors().empty());
}

TEST_F(VideoTest, WithoutAClipNothingPlays) {
    player->SetClip(nullptr);
    player->Play();
    player->SetTime(0.2);
    Run(0.1);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(player->frame(), -1);
    // Version 0 means the target was never drawn on, so setting the clip in SetUp did not draw a
    // frame either.
    EXPECT_EQ(target->version, 0u);
}

TEST_F(VideoTest, SoundFollowsPlayback) {
    // The fixture leaves audio out of the world, so the other tests play without it.
    world.SetService<Audio>(&audio);
    using Kind = RecordingAudio::CallKind;
    player->Play();
    ASSERT_EQ(audio.calls().size(), 1u);
    EXPECT_EQ(audio.calls()[0].kind, Kind::StartSound);
    EXPECT_EQ(audio.calls()[0].clip, "sound/comic");
    EXPECT_EQ(audio.calls()[0].startSeconds, 0);
    const SoundId first = audio.calls()[0].id;

    Run(0.1);
    // Both 0.1 and 0.25 s lie in the second frame, so the sound has to restart even though the
    // picture stays the same.
    player->SetTime(0.25);  // the sound jumps with the pictures
    EXPECT_FALSE(audio.IsSoundPlaying(first));
    // The newest call is the start at the new place, so the old sound was stopped before it.
    EXPECT_FLOAT_EQ(audio.calls().back().startSeconds, 0.25f);
    const SoundId second = audio.calls().back().id;
    EXPECT_TRUE(audio.IsSoundPlaying(second));

    player->gameObject().SetActive(false);  // hidden: sound stops, time holds
    EXPECT_FALSE(audio.IsSoundPlaying(second));
    Run(0.1);
    EXPECT_NEAR(player->time(), 0.25, 1e-6);
    // Showing the object again starts a sound from the time that was held, not from the beginning.
    player->gameObject().SetActive(true);
    EXPECT_TRUE(audio.IsSoundPlaying(audio.calls().back().id));
    EXPECT_FLOAT_EQ(audio.calls().back().startSeconds, 0.25f);

    // From 0.25 s, half a second more runs well past the end at 0.4 s.
    Run(0.5);  // the end stops it
    EXPECT_FALSE(audio.IsSoundPlaying(audio.calls().back().id));
    EXPECT_EQ(audio.calls().back().kind, Kind::StopSound);

    // The clip has ended, so Play begins a sound again, and the pause must stop that one as well.
    player->Play();
    player->Pause();
    EXPECT_EQ(audio.calls().back().kind, Kind::StopSound);
}

}  // namespace
}  // namespace qw
