#include "platform/demo/demo_scene.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>

#include "platform/demo/demo_components.hpp"
#include "platform/demo/tone_wav.hpp"
#include "tests/platform/headless_fixture.hpp"

namespace qw {
namespace {

struct DemoFixture : test::HeadlessFixture {
    DemoFixture() {
        LogCapture quiet;  // the stand-in font is reported
        EXPECT_TRUE(host->Start(demo::InstallDemo));
    }
    // The component T on the object at path; a test fault when either is missing.
    template <class T>
    T& Get(const char* path) {
        GameObject* obj = world().Find(path);
        T* c = obj ? obj->GetComponent<T>() : nullptr;
        if (!c) throw std::runtime_error(std::string("missing ") + path);
        return *c;
    }
    demo::PinchZoom& zoom() { return Get<demo::PinchZoom>(demo::kZoomFramePath); }
};

TEST(DemoScene, TheButtonCountsTapsAndHasItsSound) {
    DemoFixture d;
    ASSERT_EQ(d.Run("expect-dump demoTaps 0\n"
                    "click " +
                    std::string(demo::kTapButtonPath) +
                    "\n"
                    "tap 220 1815\n"
                    "tap 700 1815\n"  // beside it
                    "expect-dump demoTaps 2\n"),
              "");
    const AudioClipPtr sound = d.Get<demo::TapCounter>(demo::kTapButtonPath).sound;
    ASSERT_TRUE(sound);  // the build has no sounds: the made-up tone is loaded
    EXPECT_EQ(sound->file, d.host->generatedAssetRoot() + "/sound/demo_tone.wav");
}

TEST(DemoScene, ThePictureZoomsBetweenOneAndTwoAndStaysInItsFrame) {
    DemoFixture d;
    // Spreading the fingers four times apart stops at 2x; bringing them together stops at 1x.
    ASSERT_EQ(d.Run("pinch 540 600 100 400\nexpect-dump demoZoom 2"), "");
    ASSERT_EQ(d.Run("pinch 540 600 400 50\nexpect-dump demoZoom 1"), "");
    // At 1x the picture is as wide as the frame: sideways drags do nothing; it is 110 units
    // taller than the frame, so it pans 55 up or down at most.
    ASSERT_EQ(d.Run("drag 300 600 800 400"), "");
    EXPECT_EQ(d.zoom().offset().x, 0);
    EXPECT_FLOAT_EQ(d.zoom().offset().y, 55);
    // A half pinch zooms about the fingers' centre; then Reset brings it all back.
    ASSERT_EQ(d.Run("pinch 540 600 200 300"), "");
    EXPECT_NEAR(d.zoom().zoom(), 1.5f, 1e-3f);
    ASSERT_EQ(d.Run("click " + std::string(demo::kResetButtonPath) +
                    "\nseconds 0.5\nexpect-dump demoZoom 1"),
              "");
    EXPECT_EQ(d.zoom().offset(), (Vec2{0, 0}));
}

TEST(DemoScene, TheResetCommandComesFromTheRegistry) {
    DemoFixture d;
    ASSERT_EQ(d.Run("pinch 540 600 100 200\ndemo-reset-zoom\nframes 1\nexpect-dump demoZoom 1"),
              "");
    EXPECT_EQ(d.Run("demo-reset-zoom soon"), "test.txt:1: 'soon' is not a number of seconds >= 0");
    EXPECT_EQ(d.Run("demo-reset-zoom 1 2"),
              "test.txt:1: wrong number of arguments; usage: demo-reset-zoom [SECONDS]");
}

TEST(DemoScene, TheFrameAnimationsEventsChangeTheirText) {
    DemoFixture d;
    // One event 0.4 s into every 1.6 s loop.
    ASSERT_EQ(d.Run("seconds 0.3\nexpect-dump demoAnimationEvents 0\n"
                    "seconds 3.4\nexpect-dump demoAnimationEvents 3"),
              "");
    EXPECT_EQ(d.Get<Text>("DemoCanvas/Controls/PulseCount").text, "Events: 3");
}

TEST(ToneWav, IsAPcmWaveOfTheRightLength) {
    const demo::Tone tone{440, 0.5f, 0.8f, 8000};
    const std::string wav = demo::ToneWav(tone);
    ASSERT_EQ(wav.size(), 44u + 4000 * 2);
    const auto u32 = [&](std::size_t at) {
        std::uint32_t v;
        std::memcpy(&v, wav.data() + at, 4);
        return v;
    };
    EXPECT_EQ(wav.substr(0, 4), "RIFF");
    EXPECT_EQ(u32(4), wav.size() - 8);
    EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(u32(24), 8000u);  // sample rate
    EXPECT_EQ(wav.substr(36, 4), "data");
    EXPECT_EQ(u32(40), 8000u);  // data bytes
    // It starts silent (no click) and reaches most of its volume.
    std::int16_t first, peak = 0;
    std::memcpy(&first, wav.data() + 44, 2);
    for (std::size_t i = 44; i < wav.size(); i += 2) {
        std::int16_t s;
        std::memcpy(&s, wav.data() + i, 2);
        peak = std::max<std::int16_t>(peak, s);
    }
    EXPECT_EQ(first, 0);
    EXPECT_GT(peak, 0.5 * 32767);
}

}  // namespace
}  // namespace qw
