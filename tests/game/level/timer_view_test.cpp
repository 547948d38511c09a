// The remaining-time display and the clock face.
#include <gtest/gtest.h>

#include "engine/tween/tween_core.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/level/clock_view.hpp"
#include "game/level/timer_view.hpp"
#include "tests/game/level/level_fixture.hpp"

namespace qw::game::test {
namespace {

// A timer view with its text, its overlay (hidden, as in the level) and the tick sound.
struct TimerFixture : LevelWorld {
    TimerView* timer = nullptr;
    Image* overlay = nullptr;

    TimerFixture() {
        GameObject* obj = CreateUiObject(canvas->gameObject(), "timer");
        timer = obj->AddComponent<TimerView>();
        timer->textTime = CreateUiObject(*obj, "time")->AddComponent<Text>();
        GameObject* warning = CreateUiObject(*obj, "warning", false);
        overlay = warning->AddComponent<Image>();
        overlay->color = Color{1, 1, 1, 0};
        timer->imageWarning = overlay;
        timer->clipCountDown = audio.Load("sound/countdown");
        Frame();
        timer->Init(0, Level::PlayTimeMax);
    }
    void ShowRemaining(float remaining) {
        // UpdateTime takes the time used, so 29.5 left is passed as 120.8 - 29.5 = 91.3. No frame
        // runs here: what a test sees right afterwards was set by the call itself.
        timer->UpdateTime(Level::PlayTimeMax - remaining, Level::PlayTimeMax);
    }
    bool overlayShown() const { return overlay->gameObject().activeSelf(); }
    std::size_t ticks() const { return Sounds().size(); }
};

TEST(TimerView, TextAndCountOfTheRemainingTime) {
    struct Case {
        float remaining;
        const char* text;
        int count;
    };
    // The text rounds down and the count rounds up: 59.9 s reads 00:59 but counts as 60, and 0.5 s
    // already reads 00:00 while the count is still 1. The count reaches 0 only when no time is
    // left.
    const Case cases[] = {{120.8f, "02:00", 121}, {60, "01:00", 60},  {59.9f, "00:59", 60},
                          {30.01f, "00:30", 31},  {0.5f, "00:00", 1}, {0, "00:00", 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(TimerView::FormatTime(c.remaining), c.text) << c.remaining;
        EXPECT_EQ(TimerView::CountOf(c.remaining), c.count) << c.remaining;
    }
}

TEST(TimerView, InitShowsTheFullTimeWithoutWarning) {
    TimerFixture f;
    EXPECT_EQ(f.timer->textTime->text, "02:00");
    EXPECT_EQ(f.timer->_countDownI, 121);
    EXPECT_FALSE(f.overlayShown());
    EXPECT_TRUE(f.timer->warningSeq.id().IsNull());
    EXPECT_EQ(f.ticks(), 0u);
}

TEST(TimerView, PulsesOnceAt30AndTicksAndBlinksThroughTheLastTen) {
    TimerFixture f;
    f.ShowRemaining(30.5f);
    EXPECT_FALSE(f.overlayShown());
    f.ShowRemaining(29.5f);  // count 30
    ASSERT_TRUE(f.overlayShown()) << "the pulse starts when 30 seconds are left";
    // Kept to notice a restart: the id outlives the fade back to alpha 0, and a different one
    // later would mean a new sequence.
    const TweenId pulse = f.timer->warningSeq.id();
    EXPECT_FALSE(pulse.IsNull());
    f.Run(0.6f);
    EXPECT_NEAR(f.overlay->color.a, 0.65f, 0.01f);
    f.Run(1.4f);
    EXPECT_NEAR(f.overlay->color.a, 0, 0.01f);
    EXPECT_TRUE(f.overlayShown()) << "the overlay stays shown at alpha 0";
    for (float r = 28.5f; r > 10; r -= 1) f.ShowRemaining(r);
    EXPECT_EQ(f.timer->warningSeq.id(), pulse) << "counts 29 to 11 start nothing";
    EXPECT_EQ(f.ticks(), 0u);

    for (int count = 10; count >= 1; --count) {
        // Half a second below a whole number rounds up to it: 9.5 gives count 10. One tick per
        // count makes 11 - count in all, 1 at count 10 and 10 at count 1.
        f.ShowRemaining(static_cast<float>(count) - 0.5f);
        EXPECT_EQ(f.ticks(), static_cast<std::size_t>(11 - count)) << "count " << count;
        EXPECT_TRUE(f.overlayShown()) << "count " << count;
        EXPECT_EQ(f.overlay->color.a, count % 2 == 0 ? 1.f : 0.f) << "count " << count;
        // The frame comes after the checks, so the alpha of 1 on even and 0 on odd counts has to
        // be set by UpdateTime at once, not by a later tween step.
        f.Frame();
    }
    f.ShowRemaining(0);
    EXPECT_EQ(f.ticks(), 12u) << "the tick plays twice at zero";
    EXPECT_FALSE(f.overlayShown()) << "and the overlay is hidden at once";
    EXPECT_TRUE(f.timer->warningSeq.id().IsNull());
    for (const std::string& s : f.Sounds()) EXPECT_EQ(s, "sound/countdown");
}

TEST(TimerView, JumpsInTheRemainingTimeStartTheRightWarning) {
    struct Case {
        const char* what;
        std::vector<float> remaining;  // shown in turn
        bool shown;
        std::size_t ticks;
    };
    // A jump ticks once for the count it lands on, not for the ones it skips: 35 to 5 gives 1.
    // Passing 0.5 and then 0 gives 1 + 2 = 3. Going from 45 to 15 passes 30 but not 10, so it
    // pulses without a tick.
    const Case cases[] = {
        {"a wrong tap at 45 s left pulses", {45, 15}, true, 0},
        {"a wrong tap at 35 s left blinks for 5", {35, 5}, true, 1},
        {"extra time at 0 leaves the warning stopped", {0.5f, 0, 60}, false, 3},
        {"extra time during the blink stops it", {5, 65}, false, 1},
        {"crossing 30 again pulses again", {0.5f, 0, 60, 29.5f}, true, 3},
        {"a jump from above 30 straight to 10 blinks", {40, 10}, true, 1},
    };
    for (const Case& c : cases) {
        TimerFixture f;
        for (float r : c.remaining) f.ShowRemaining(r);
        EXPECT_EQ(f.overlayShown(), c.shown) << c.what;
        EXPECT_EQ(f.ticks(), c.ticks) << c.what;
        EXPECT_EQ(f.timer->warningSeq.id().IsNull(), !c.shown) << c.what;
    }
}

TEST(Clock, HandsFollowTheTimeUsedAndTheClockShakesThroughTheLast30Seconds) {
    LevelWorld w;
    GameObject* obj = CreateUiObject(w.canvas->gameObject(), "clock");
    auto* clock = obj->AddComponent<Clock>();
    clock->pointTotal = &CreateUiObject(*obj, "total")->transform();
    clock->pointTick = &CreateUiObject(*obj, "tick")->transform();
    struct Case {
        float playTime;
        float total;
        // From 30 s up the hand shows the whole seconds within the minute at 6 degrees each, less
        // a full turn: 45 gives 270 - 360 = -90. Below 30 it turns once a second: 10.25 is a
        // quarter past a whole second, 90 - 360 = -270.
        float tick;
        bool shakes;
    };
    const float max = Level::PlayTimeMax;
    // The total hand covers a quarter turn over the whole level. At half time 60.4 s are left,
    // shown as 61, so the face counts 120.8 - 61 = 59.8 as used, about -44.6 degrees. With 120.3
    // left, rounding up to 121 would exceed the full time, and the hand is held at 0.
    const Case cases[] = {
        // The total hand stands for the remaining time up to the next whole second.
        {0, 0, -360, false},                          // 120.8 left: 0 whole seconds past the minute
        {0.5f, 0, -360, false},                       // 120.3 left: nothing used yet on the face
        {max / 2, -90 * (59.8f / max), -360, false},  // half the time used: 60.4 left, shown 61
        {max - 45.5f, -90 * (74.8f / max), -90, false},    // 45 whole seconds: a quarter turn to go
        {max - 30, -90 * (90.8f / max), -180, false},      // 30 left still steps
        {max - 10.25f, -90 * (109.8f / max), -270, true},  // below 30 the hand sweeps smoothly
        {max - 0.5f, -90 * (119.8f / max), -180, true},
        {max, -90, -360, false},  // the end: no shake
    };
    for (const Case& c : cases) {
        // The rows share one clock, so the shake started below 30 s has to be ended by the last
        // row.
        clock->UpdateClock(c.playTime, max);
        EXPECT_NEAR(clock->pointTotal->localRotation(), c.total, 0.01f) << c.playTime;
        EXPECT_NEAR(clock->pointTick->localRotation(), c.tick, 0.05f) << c.playTime;
        EXPECT_EQ(!clock->clockShake.id().IsNull(), c.shakes) << c.playTime;
    }

    clock->UpdateClock(max - 20, max);
    const TweenId shake = clock->clockShake.id();
    clock->UpdateClock(max - 19, max);
    EXPECT_EQ(clock->clockShake.id(), shake) << "one shake runs, not one per update";
    float swing = 0;
    for (int i = 0; i < 20; ++i) {
        w.Frame();
        // The largest swing of 20 frames is taken, since a shake passes through 0 and a single
        // frame might catch it there.
        swing = std::max(swing, std::abs(obj->transform().localRotation()));
    }
    EXPECT_GT(swing, 1) << "the clock itself swings";
    clock->UpdateClock(max - 50, max);  // time added back above 30 s
    EXPECT_TRUE(clock->clockShake.id().IsNull());
    EXPECT_EQ(obj->transform().localRotation(), 0);
    // One more frame, because a tween left running would write its next angle only then.
    w.Frame();
    EXPECT_EQ(obj->transform().localRotation(), 0) << "the killed shake moves nothing more";
}

}  // namespace
}  // namespace qw::game::test
