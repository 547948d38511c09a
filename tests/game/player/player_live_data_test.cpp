/*
 * Sets up a stored count of lives and a stored start of the refill period, starts the keeper and
 * lets time run, then reads back the count, the stored values and the wait for the next life. One
 * life returns per 600 s up to a most of 5, and a wait is always taken from the stored start, not
 * from a running countdown. The store has to be filled before the keeper starts, because its first
 * check works from what it finds there and the start is kept in memory after that. Changes are
 * watched through the event the keeper raises.
 */
#include "game/player/player_live_data.hpp"

#include <gtest/gtest.h>

#include <array>
#include <optional>

#include "tests/game/player/lives_fixture.hpp"

namespace qw::game::test {
namespace {

// The refill check as the game starts: what a previous run left in the store, and what the
// first check (at the keeper's first frame) makes of it.
TEST(PlayerLiveData, TheFirstCheckCatchesUpFromTheStoredStartAlone) {
    struct Case {
        const char* name;
        std::optional<int> storedLives;    // nullopt: a new player
        std::optional<double> startedAgo;  // seconds; nullopt: no start stored
        int lives;                         // after the first check
        // The rows that leave this empty are the ones that end at 5 lives, where no next life is
        // due, so the wait is not checked there.
        std::optional<double> nextLifeIn;  // seconds to the next life after it
    };
    // Spans are whole multiples of 600 s. With 1 life and 1300 s gone, two spans fit, the count
    // becomes 3 and the 100 s beyond them are lost, so the wait is a full 600 s again. A start 100
    // s in the future gives 600 + 100 = 700 s to wait.
    const Case cases[] = {
        {"new player: full, nothing to add", std::nullopt, std::nullopt, 5, std::nullopt},
        {"full with an old start: the start is stale and left alone", 5, 5000, 5, std::nullopt},
        {"one short, 599 s gone: one second to wait", 4, 599, 4, 1},
        {"one short, 600 s gone: full again", 4, 600, 5, std::nullopt},
        {"several short: one life per whole span", 1, 1300, 3, 600},
        {"35 minutes closed with 2 lives: three spans, full", 2, 35 * 60, 5, std::nullopt},
        {"25 minutes with 1 life: two spans, the 5 minutes beyond are dropped", 1, 25 * 60, 3, 600},
        {"no start stored but short: the start reads as the year 1", 2, std::nullopt, 5,
         std::nullopt},
        {"days closed with 0 lives: full, not more", 0, 3 * 86400.0, 5, std::nullopt},
        {"clock set back 100 s: nothing added, more than 10 minutes to wait", 3, -100, 3, 700},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LivesFixture f;
        if (c.storedLives) f.StoreLives(*c.storedLives);
        if (c.startedAgo) f.StoreStartedAgo(*c.startedAgo);
        PlayerLiveData& lives = f.Start();
        EXPECT_EQ(lives.live, c.lives);
        // The fallback of 5 equals the full count, so the new-player row holds whether or not the
        // first check wrote the key.
        EXPECT_EQ(f.store.GetInt("Live", 5), c.lives);
        if (c.nextLifeIn) {
            EXPECT_NEAR(lives.NextAddRemaining(), *c.nextLifeIn, 1e-6);
        }
        EXPECT_TRUE(f.log.errors().empty());
    }
}

TEST(PlayerLiveData, TheCheckRunsTwiceASecondWhileTheGameRuns) {
    LivesFixture f;
    PlayerLiveData& lives = f.Start();
    int raised = 0;
    lives.EventLive.Add([&] { ++raised; });
    lives.MinusLive();
    EXPECT_EQ(lives.live, 4);
    EXPECT_NEAR(f.StoredStartAgo(), 0, 1e-6) << "the refill clock starts at the loss from full";
    // The two runs add up to 600.5 s, which brackets the 600 s mark: half a second before it
    // nothing may have been added, half a second after it a check must have come round.
    f.Run(599.5);
    EXPECT_EQ(lives.live, 4);
    f.Run(1.0);  // 600 s passes within this second; the half-second check sees it
    EXPECT_EQ(lives.live, 5);
    // One event for the loss and one for the life that came back.
    EXPECT_EQ(raised, 2);
    // The gain falls on the first check at or after 600 s, so by 600.5 s the new period is at most
    // half a second old; the last hundredth is slack.
    EXPECT_LT(f.StoredStartAgo(), 0.51) << "the gain restarted the period";
}

TEST(PlayerLiveData, ALossWhenAlreadyShortLeavesTheClockRunning) {
    LivesFixture f;
    PlayerLiveData& lives = f.Start();
    lives.MinusLive();  // 5 -> 4: the clock starts
    f.Run(400);
    // Restarting the clock here would put the next life 600 s away instead of 600 - 400 = 200 s,
    // and a player who keeps losing would never see a refill.
    lives.MinusLive();  // 4 -> 3: the clock runs on
    EXPECT_EQ(lives.live, 3);
    EXPECT_NEAR(f.StoredStartAgo(), 400, 0.02);
    EXPECT_NEAR(lives.NextAddRemaining(), 200, 0.02);
    // The 200 s still to go, plus the half second that may pass before the next check.
    f.Run(200.5);
    EXPECT_EQ(lives.live, 4) << "the next life comes 200 s after the second loss";
}

TEST(PlayerLiveData, MinusAndAddStoreRaiseAndCap) {
    struct Case {
        const char* name;
        int before;
        std::function<void(PlayerLiveData&)> act;
        int after;
        // False means the stored start must still be the 100 s old one written before the keeper
        // started.
        bool clockRestarted;
    };
    const Case cases[] = {
        {"lose at 0: stays 0, still stored and raised", 0, [](auto& l) { l.MinusLive(); }, 0,
         false},
        {"add 5 at 3: capped at 5", 3, [](auto& l) { l.AddLive(5); }, 5, true},
        {"add 1 at 5: stays 5, the clock restarts all the same", 5, [](auto& l) { l.AddLive(1); },
         5, true},
        {"add 1 at 2", 2, [](auto& l) { l.AddLive(1); }, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LivesFixture f;
        f.StoreLives(c.before);
        // Well under one span, so the first check adds nothing and the act really starts from the
        // count in the row.
        f.StoreStartedAgo(100);
        PlayerLiveData& lives = f.Start();
        int raised = 0;
        // Subscribed after the start, so that only the call under test is counted.
        lives.EventLive.Add([&] {
            ++raised;
            EXPECT_EQ(f.store.saved().at("Live"), PrefValue(c.after)) << "saved before raising";
        });
        c.act(lives);
        EXPECT_EQ(lives.live, c.after);
        EXPECT_EQ(raised, 1);
        EXPECT_NEAR(f.StoredStartAgo(), c.clockRestarted ? 0 : 100, 1e-6);
    }
    LivesFixture f;
    f.StoreLives(0);
    EXPECT_TRUE(f.Start().MinusLive());
}

TEST(PlayerLiveData, TheTimeToTheNextLifeInBothTextForms) {
    struct Case {
        double startedAgo;
        const char* text;
        const char* text2;
        std::array<int, 2> ms;
    };
    // The wait is 600 less startedAgo, held at 0 or more, cut to whole seconds and split by 60. A
    // start 0.5 s ago leaves 599.5 s, cut to 599, which is 9 minutes and 59 seconds.
    const Case cases[] = {
        {4.6, "9m 55s", "09:55", {9, 55}},     // 595.4 s left: truncated
        {0, "10m 00s", "10:00", {10, 0}},      // a period just started
        {0.5, "9m 59s", "09:59", {9, 59}},     // the first second after a loss
        {599.5, "0m 00s", "00:00", {0, 0}},    // less than a second left
        {900, "0m 00s", "00:00", {0, 0}},      // overdue: never below 0
        {-100, "11m 40s", "11:40", {11, 40}},  // the clock set back
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        LivesFixture f;
        PlayerLiveData& lives = f.Start();  // full: the check leaves the start alone
        // The store only serves to turn the age into a tick count here; the keeper has to be given
        // the start through its setter, since it does not go back to the store for it.
        f.StoreStartedAgo(c.startedAgo);
        lives.SetLiveAddStartTime(
            LocalDateTime::FromTicks(std::stoll(f.store.GetString("LiveAddStartTime"))));
        EXPECT_EQ(lives.NextAddTimeText(), c.text);
        EXPECT_EQ(lives.NextAddTimeText2(), c.text2);
        // Zero is a right answer in some rows, so the array begins at -1 to show a slot that was
        // left unwritten.
        std::array<int, 2> ms{-1, -1};
        lives.GetNextNextTime(ms);
        EXPECT_EQ(ms, c.ms);
    }
}

TEST(PlayerLiveData, SkipTimeLeavesTwoSeconds) {
    LivesFixture f;
    PlayerLiveData& lives = f.Start();
    lives.MinusLive();
    // The skip leaves the life still to be earned: the count goes up at a later check, hence the
    // run of 2 s plus half a second below.
    lives.SkipTime();
    EXPECT_NEAR(lives.NextAddRemaining(), 2, 1e-6);
    f.Run(2.5);
    EXPECT_EQ(lives.live, 5);
}

TEST(PlayerLiveData, TheStartIsReadOnceThenKeptInMemory) {
    LivesFixture f;
    f.StoreLives(4);
    f.StoreStartedAgo(100);
    PlayerLiveData& lives = f.Start();
    f.StoreStartedAgo(599);  // written behind the keeper's back: not read again
    // 600 - 100 = 500 s comes from the start in memory; the value written afterwards would give 1
    // s.
    EXPECT_NEAR(lives.NextAddRemaining(), 500, 1e-6);
}

TEST(PlayerLiveData, ADamagedStoreIsReportedAndPlayGoesOn) {
    struct Case {
        const char* name;
        int storedLives;
        const char* storedStart;
        int lives;
        const char* error;
    };
    // "6391564e3" begins with digits, so a parse that stops at the first bad character would
    // accept it; the whole text has to be a number. The start "0" does parse, as a moment so far
    // back that any shortage is refilled at once, which is why -2 ends at 5 and not at 0.
    const Case cases[] = {
        {"a start that is no tick count: the period starts now", 3, "12:30", 3,
         "\"LiveAddStartTime\" holds '12:30'"},
        {"a start with trailing rubbish", 3, "6391564e3", 3, "\"LiveAddStartTime\""},
        {"more lives than the most", 9, "0", 5, "\"Live\" holds 9"},
        {"fewer than none", -2, "0", 5, "\"Live\" holds -2"},  // 0, then the old start refills
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LivesFixture f;
        f.StoreLives(c.storedLives);
        f.store.SetString("LiveAddStartTime", c.storedStart);
        PlayerLiveData& lives = f.Start();
        EXPECT_EQ(lives.live, c.lives);
        EXPECT_TRUE(f.log.HasError(c.error)) << c.error;
    }
    // An unreadable start is treated unlike a missing one. A missing start counts as long past and
    // fills the lives up, while this one begins a new period and leaves the count at 3.
    LivesFixture f;
    f.StoreLives(3);
    f.store.SetString("LiveAddStartTime", "not a number");
    PlayerLiveData& lives = f.Start();
    EXPECT_NEAR(lives.NextAddRemaining(), 600, 1e-6) << "a fresh period, not a free refill";
    EXPECT_NEAR(f.StoredStartAgo(), 0, 1e-6) << "the repaired start is stored";
}

}  // namespace
}  // namespace qw::game::test
