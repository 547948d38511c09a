// The level's states and clock: Play, Pause, Resume, AddTime, Skip, the end of the clock at
// exactly 120.8 s and the 0.5 s wait before the timeout, the clock face it drives, and the
// wiring Load checks.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/transform.hpp"
#include "engine/ui/text.hpp"
#include "game/level/clock_view.hpp"
#include "game/level/level_template.hpp"
#include "game/level/timer_view.hpp"
#include "tests/game/level/level_fixture.hpp"

namespace qw::game::test {
namespace {

// States are compared and streamed by name, so a failing check prints which state it met instead
// of a bare enum number.
const char* Name(GameState s) {
    return StateName(s);
}

// Each row sets state and playTime directly, runs one operation and checks both. playTime is time
// used, so AddTime subtracts: 120.8 less 60 gives 60.8, while 25 less 60 is held at 0. Play resets
// the time when it leaves None; from Pause or Stop it goes on from where the clock stood. Pause
// acts on Playing and Resume on Pause; in the other states listed they change nothing, and AddTime
// leaves the state alone.
TEST(LevelState, OperationsMoveBetweenStatesAsTheTableSays) {
    struct Case {
        GameState from;
        float playTime;
        const char* op;
        GameState to;
        float playTimeAfter;
    };
    const Case cases[] = {
        {GameState::None, 7, "Play", GameState::Playing, 0},  // a fresh level starts at 0
        {GameState::Pause, 42, "Play", GameState::Playing, 42},
        {GameState::Stop, 60.8f, "Play", GameState::Playing, 60.8f},
        {GameState::Playing, 42, "Play", GameState::Playing, 42},
        {GameState::Playing, 42, "Pause", GameState::Pause, 42},
        {GameState::Pause, 42, "Resume", GameState::Playing, 42},
        {GameState::None, 0, "Pause", GameState::None, 0},
        {GameState::Stop, 120.8f, "Pause", GameState::Stop, 120.8f},
        {GameState::Playing, 42, "Resume", GameState::Playing, 42},
        {GameState::None, 0, "Resume", GameState::None, 0},
        {GameState::Stop, 120.8f, "Resume", GameState::Stop, 120.8f},
        {GameState::Stop, 120.8f, "AddTime60", GameState::Stop, 60.8f},
        {GameState::Playing, 25, "AddTime60", GameState::Playing, 0},  // never below 0
    };
    for (const Case& c : cases) {
        // A bare Level without template or content is enough here because this world is never
        // stepped; a step would abort, as ALevelRunWithoutItsTemplateIsNamed shows.
        World world;
        Level* level = world.CreateObject("Level")->AddComponent<Level>();
        level->state = c.from;
        level->playTime = c.playTime;
        // The std::string makes the comparisons below go by text, not by pointer. An operation
        // name without a branch here would call nothing, so a new name in the table needs its own
        // line.
        const std::string op = c.op;
        if (op == "Play") level->Play();
        if (op == "Pause") level->Pause();
        if (op == "Resume") level->Resume();
        if (op == "AddTime60") level->AddTime(60);
        const std::string where = std::string(Name(c.from)) + " " + c.op;
        EXPECT_EQ(Name(level->state), std::string(Name(c.to))) << where;
        EXPECT_FLOAT_EQ(level->playTime, c.playTimeAfter) << where;
    }
}

// Skip raises the completion inside the call, unlike the last find, which waits for its star. It
// does so even from Stop. The one-second run afterwards outlasts the 0.5 s timeout wait, so a
// second completion or a late timeout would be counted.
TEST(LevelState, SkipStopsAndCompletesAtOnceFromAnyState) {
    for (GameState from :
         {GameState::None, GameState::Playing, GameState::Pause, GameState::Stop}) {
        LevelFixture f;  // a wired, loaded level: the world steps it
        Level* level = f.level;
        level->state = from;
        int completes = 0, timeouts = 0;
        level->EventCompleteLevel.Add([&] { ++completes; });
        level->EventTimeout.Add([&] { ++timeouts; });
        level->Skip();
        EXPECT_EQ(level->state, GameState::Stop) << Name(from);
        EXPECT_EQ(completes, 1) << Name(from) << ": raised during the call, not after a wait";
        f.Run(1);
        EXPECT_EQ(completes, 1) << Name(from);
        EXPECT_EQ(timeouts, 0) << Name(from);
    }
}

TEST(LevelClock, OnlyPlayingAdvancesTheClockAndTheDisplay) {
    LevelFixture f;
    EXPECT_EQ(f.level->state, GameState::None);
    f.Run(1);
    EXPECT_EQ(f.level->playTime, 0) << "a loaded level waits for Play";
    f.level->Play();
    // 128 frames of 1/64 s add up to exactly 2 s. That leaves 118.8 s, and the text drops the
    // fraction: 118 s reads 01:58.
    f.Run(2);
    EXPECT_FLOAT_EQ(f.level->playTime, 2);
    EXPECT_EQ(f.level->timerView->textTime->text, "01:58");
    f.level->Pause();
    f.Run(3);
    EXPECT_FLOAT_EQ(f.level->playTime, 2);
    EXPECT_EQ(f.level->timerView->textTime->text, "01:58");
    f.level->Resume();
    f.Run(1);
    EXPECT_FLOAT_EQ(f.level->playTime, 3);
    EXPECT_FLOAT_EQ(f.level->RemainingTime(), 117.8f);
}

// The end of the clock and the timeout are two moments: the state turns to Stop first, and
// EventTimeout follows 32 frames later. Both are read from the world's time, which moves in steps
// of 1/64 s, so the gap can be compared with 0.5 directly.
TEST(LevelClock, EndsAtExactly120_8AndRaisesTheTimeoutOnce0_5sLater) {
    LevelFixture f;
    int timeouts = 0, completes = 0;
    double stoppedAt = -1, timeoutAt = -1;
    f.level->EventTimeout.Add([&] {
        ++timeouts;
        timeoutAt = f.world.time().time;
    });
    f.level->EventCompleteLevel.Add([&] { ++completes; });
    f.level->Play();
    // Set after Play, because Play on a fresh level resets the time to 0. From 120 the remaining
    // 0.8 s is 51.2 frames, so the 52nd frame would reach 120.8125 and has to be cut back to the
    // limit.
    f.level->playTime = 120.f;
    while (f.level->state == GameState::Playing) {
        EXPECT_LT(f.level->playTime, Level::PlayTimeMax);
        f.Frame();
    }
    stoppedAt = f.world.time().time;
    EXPECT_EQ(f.level->state, GameState::Stop);
    EXPECT_EQ(f.level->playTime, Level::PlayTimeMax) << "the last frame's overshoot is cut off";
    EXPECT_EQ(f.level->timerView->textTime->text, "00:00") << "the display ends at zero";

    // 31 of the 32 frames of the wait; the single frame after it must raise the event.
    f.Run(0.5f - kDt);
    EXPECT_EQ(timeouts, 0) << "not before 0.5 s";
    f.Frame();
    EXPECT_EQ(timeouts, 1);
    EXPECT_DOUBLE_EQ(timeoutAt - stoppedAt, 0.5);
    f.Run(2);
    EXPECT_EQ(timeouts, 1) << "raised once per timeout";
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(f.level->playTime, Level::PlayTimeMax) << "a stopped clock stays";
}

// Each wrong tap adds 30 s and takes two frames. The first brings 70 to 100.03; the second would
// pass 130, which is over the limit, so the clock stops and is cut back to 120.8.
TEST(LevelClock, TwoWrongTapsAt70sEndTheLevelOnTheNextFrame) {
    LevelFixture f;
    int timeouts = 0;
    f.level->EventTimeout.Add([&] { ++timeouts; });
    f.level->Play();
    f.level->playTime = 70;
    f.Tap(f.Empty(f.A()));
    EXPECT_EQ(f.level->state, GameState::Playing);
    EXPECT_FLOAT_EQ(f.level->playTime, 100 + 2 * kDt);
    f.Tap(f.Empty(f.B()));
    // A tap is judged as its frame begins; the clock of that same frame ends the level.
    EXPECT_EQ(f.level->state, GameState::Stop);
    EXPECT_EQ(f.level->playTime, Level::PlayTimeMax);
    f.Run(0.5f);
    EXPECT_EQ(timeouts, 1);
}

TEST(LevelClock, ExtraTimeAfterATimeoutRunsTheClockAgainWith60sLeft) {
    LevelFixture f;
    int timeouts = 0;
    f.level->EventTimeout.Add([&] { ++timeouts; });
    f.level->Play();
    // The last 0.3 s takes 20 frames and the timeout wait 32 more, so the one-second run below
    // covers both with frames to spare.
    f.level->playTime = 120.5f;
    f.Run(1);
    ASSERT_EQ(timeouts, 1);
    // AddTime alone leaves the level in Stop with 60.8 s used; it takes Play to start the clock
    // again, and Play keeps that time.
    f.level->AddTime(60);
    f.level->Play();
    EXPECT_EQ(f.level->state, GameState::Playing);
    EXPECT_FLOAT_EQ(f.level->playTime, 60.8f);
    f.Frame();
    // One frame after the restart 59.98 s is left. The text rounds down to 00:59 while _countDownI
    // holds 60, so the two differ by one between whole seconds.
    EXPECT_EQ(f.level->timerView->textTime->text, "00:59");
    EXPECT_EQ(f.level->timerView->_countDownI, 60);
    f.Run(1);
    EXPECT_FLOAT_EQ(f.level->playTime, 60.8f + 1 + kDt);
}

// The wait for the timeout, once begun, runs to its end whatever the state has become. Here the
// level is Playing again with 60 s left when the event arrives, and the event does not stop it. A
// listener therefore can't assume that the level is still in Stop.
TEST(LevelClock, ResumingDuringTheTimeoutWaitDoesNotCancelIt) {
    LevelFixture f;
    int timeouts = 0;
    f.level->EventTimeout.Add([&] { ++timeouts; });
    f.level->Play();
    f.level->playTime = 120.79f;
    // This frame takes 120.79 past the limit and so starts the 0.5 s wait.
    f.Frame();
    ASSERT_EQ(f.level->state, GameState::Stop);
    f.level->AddTime(60);
    f.level->Play();
    f.Run(0.5f);
    EXPECT_EQ(timeouts, 1);
    EXPECT_EQ(f.level->state, GameState::Playing);
}

TEST(LevelClock, TheClockFaceFollowsTheTimeInEveryStateTheTextOnlyWhilePlaying) {
    LevelFixture f;
    const Clock& clock = *f.level->clock;
    // The hand of the time used turns a quarter over the whole level, in whole seconds left.
    auto totalHand = [&] { return clock.pointTotal->localRotation(); };
    // The angle belongs to the time used that matches the whole second shown. With 118.8 s left
    // the face shows 119, so the hand stands at 120.8 - 119 = 1.8 s used, about -1.34 degrees, and
    // not at the true 2 s.
    auto handFor = [](float used) { return -90.f * used / Level::PlayTimeMax; };
    f.level->Play();
    f.Run(2);
    EXPECT_NEAR(totalHand(), handFor(1.8f), 1e-3f) << "118.8 s left: the face shows 119";
    f.level->Pause();
    // A negative amount moves the clock forward: 2 s used becomes 42, leaving 78.8 s. The face
    // shows 79, which is 41.8 s used.
    f.level->AddTime(-40);  // an outside change of the time while paused
    f.Frame();
    EXPECT_NEAR(totalHand(), handFor(41.8f), 1e-3f) << "paused: the face follows";
    EXPECT_EQ(f.level->timerView->textTime->text, "01:58") << "paused: the text is frozen";
    f.level->Skip();
    // 42 s becomes 92 s used, leaving 28.8 s: the face shows 29, and the time left is now under
    // the 30 s where the shaking starts.
    f.level->AddTime(-50);
    f.Frame();
    EXPECT_NEAR(totalHand(), handFor(91.8f), 1e-3f) << "stopped: the face still follows";
    EXPECT_FALSE(clock.clockShake.id().IsNull()) << "28.8 s left: it shakes";
}

// Above 30 s left nothing of the face moves between the countdown's seconds, so a frame of an
// untouched level draws what the one before drew; the hands step with the text.
TEST(LevelClock, TheFaceChangesOnlyInTheFramesWhereTheCountdownTextChanges) {
    LevelFixture f;
    const Clock& clock = *f.level->clock;
    const Text& text = *f.level->timerView->textTime;
    // A copy of what is drawn, taken by value: clock and text are references to live objects, so
    // the earlier frame has to be kept apart from them.
    struct Face {
        float total, tick;
        std::string text;
    };
    auto face = [&] {
        return Face{clock.pointTotal->localRotation(), clock.pointTick->localRotation(), text.text};
    };
    f.level->Play();
    f.Frame();
    int steps = 0;
    for (Face was = face(); f.level->playTime < 4.5f; was = face()) {
        f.Frame();
        const Face now = face();
        const bool textChanged = now.text != was.text;
        const bool handsMoved = now.total != was.total || now.tick != was.tick;
        // Two checks are needed: this one forbids either hand to move between text changes, and
        // the next demands that the total hand itself moves at each of them, so the tick hand
        // can't stand in for it.
        EXPECT_EQ(handsMoved, textChanged) << "at " << f.level->playTime << " s: " << now.text;
        EXPECT_EQ(now.total != was.total, textChanged) << "the total hand at " << f.level->playTime;
        steps += textChanged;
    }
    EXPECT_EQ(steps, 4) << "02:00 to 01:56: four steps of both hands";
    EXPECT_NEAR(clock.pointTotal->localRotation(), -90.f * 3.8f / Level::PlayTimeMax, 1e-3f)
        << "116.3 s left, shown 117";
}

// Each case takes one piece away from an otherwise complete level and expects Load to abort with a
// message naming it. The threadsafe style runs each death statement in a freshly started copy of
// the test program.
TEST(LevelDeathTest, LoadNamesThePieceTheTemplateLeftUnset) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Case {
        const char* what;
        std::function<void(Level&)> unset;
        const char* message;
    } cases[] = {
        {"clock", [](Level& l) { l.clock = nullptr; }, "no timer view, clock or tray"},
        {"tray", [](Level& l) { l.foundView = nullptr; }, "no timer view, clock or tray"},
        {"picture B", [](Level& l) { l.areaB = nullptr; }, "no picture A or B"},
        {"mark layer", [](Level& l) { l.areaA->items = nullptr; }, "hotspot, mark or top layer"},
        {"wrong mark", [](Level& l) { l.pMarkError.builder = {}; }, "no hotspot or mark template"},
        {"hint sample", [](Level& l) { l.pHintAni.sample = {}; }, "has no sample"},
    };
    for (const Case& c : cases) {
        // LevelWorld is used and not LevelFixture, whose constructor would call Load before the
        // piece could be taken away. The content is written as usual, leaving the unset piece as
        // what Load has to complain about.
        LevelWorld w;
        WriteLevelContent(w.assets, 1, 1, {{"photo", -2.35f, 1.1f}});
        GameObject* obj = MakeLevelTemplate({}).Instantiate(*w.levelHolder, false);
        Level* level = obj->GetComponent<Level>();
        c.unset(*level);
        EXPECT_DEATH(
            {
                Log::SetSink({});  // the message goes to stderr, where the test reads it
                level->Load(1, 1);
            },
            c.message)
            << c.what;
    }
}

// The level is added by hand, with no template and no Load. The first world step must abort with a
// message that points to the missing load.
TEST(LevelDeathTest, ALevelRunWithoutItsTemplateIsNamed) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    World world;
    world.CreateObject("Level")->AddComponent<Level>();
    EXPECT_DEATH(world.Step(kDt), "was it loaded");
}

}  // namespace
}  // namespace qw::game::test
