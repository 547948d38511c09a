/*
 * Checks the player record against an in-memory preference store. Tests seed the store directly or
 * through the setters, then read back through PlayerData and compare values, events and the number
 * of saves. The record keeps two chapter and level pairs, the furthest level completed and the
 * level being played, and much of the file guards the rules that keep each pair whole, moving
 * forward and inside the book. The book's shape comes from the fixture, whose argument lists the
 * level count of each chapter.
 */
#include "game/content/player_data.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/log.hpp"
#include "tests/game/support/book_fixture.hpp"

namespace qw::game::test {
namespace {

TEST(PlayerData, FreshInstallReadsTheDefaults) {
    BookFixture f;
    PlayerData& p = f.player();
    EXPECT_EQ(p.CompleteChapterId(), 1);
    EXPECT_EQ(p.CompleteLevelId(), 0);
    EXPECT_EQ(p.PlayChapterId(), 1);
    EXPECT_EQ(p.PlayLevelId(), 1);
    // Completed 1-0 means nothing is finished yet, so the unlocked level is the one after it, 1-1.
    EXPECT_EQ(p.UnlockChapterLevel(), (std::array<int, 2>{1, 1}));
    EXPECT_EQ(p.Coin(), 200);
    EXPECT_EQ(p.HintCount(), 0);
    EXPECT_TRUE(p.IsMusic());
    EXPECT_TRUE(p.IsSound());
    EXPECT_TRUE(p.Vibrate());
    EXPECT_EQ(p.InterstitialCount(), 1);
    EXPECT_TRUE(f.store.entries().empty()) << "reading writes nothing";
}

TEST(PlayerData, EveryWriteIsStoredUnderItsKeyAndSavedAtOnce) {
    BookFixture f;
    PlayerData& p = f.player();
    // One setter call with the key it must write and the integer the store must then hold. Flags
    // are stored as 0 or 1.
    struct Write {
        const char* key;
        std::function<void()> set;
        int stored;
    };
    // Vibrate already reads as on in a fresh store, so its entry also shows that writing an
    // unchanged value still stores and saves it.
    const Write writes[] = {
        {"CompleteChapterId", [&] { p.SetCompleteChapterId(3); }, 3},
        {"CompleteLevelId", [&] { p.SetCompleteLevelId(7); }, 7},
        {"PlayChapterId", [&] { p.SetPlayChapterId(2); }, 2},
        {"PlayLevelId", [&] { p.SetPlayLevelId(9); }, 9},
        {"Coin", [&] { p.SetCoin(1234); }, 1234},
        {"HintCount", [&] { p.SetHintCount(4); }, 4},
        {"IsMusic", [&] { p.SetIsMusic(false); }, 0},
        {"IsSound", [&] { p.SetIsSound(false); }, 0},
        {"Vibrate", [&] { p.SetVibrate(true); }, 1},
        {"InterstitialCount", [&] { p.SetInterstitialCount(5); }, 5},
    };
    for (const auto& w : writes) {
        // The count is taken anew for each write, so a setter that saves twice or not at all fails
        // under its own key.
        const int savesBefore = f.store.saveCount();
        w.set();
        EXPECT_EQ(f.store.saveCount(), savesBefore + 1) << w.key;
        // Looks at what was saved, not just at what was set. The assertion protects the at()
        // below, which throws on an absent key.
        ASSERT_TRUE(f.store.saved().count(w.key)) << w.key << " saved";
        EXPECT_EQ(std::get<int>(f.store.saved().at(w.key)), w.stored) << w.key;
    }
}

TEST(PlayerData, NothingIsCachedBetweenReads) {
    BookFixture f;
    EXPECT_EQ(f.player().Coin(), 200);
    // Writes behind the record's back; a value remembered from the read above would still give
    // 200.
    f.store.SetInt("Coin", 5);
    EXPECT_EQ(f.player().Coin(), 5);
    f.store.SetInt("IsSound", 2);
    EXPECT_TRUE(f.player().IsSound()) << "any positive number reads as on";
    // Minus one tells a test for above zero apart from a test for nonzero.
    f.store.SetInt("IsSound", -1);
    EXPECT_FALSE(f.player().IsSound());
}

TEST(PlayerData, SettersRaiseTheirEventsAfterStoringEvenWithoutChange) {
    BookFixture f;
    PlayerData& p = f.player();
    std::vector<std::string> seen;
    // The handler reads the balance back while the event is being raised. "coin 50 reads 50" can
    // only appear if the value was stored first; raising the event too early would read the
    // default 200.
    p.EventCoin.Add([&](int v) {
        seen.push_back("coin " + std::to_string(v) + " reads " + std::to_string(p.Coin()));
    });
    p.EventMusic.Add([&] { seen.push_back(std::string("music ") + (p.IsMusic() ? "on" : "off")); });
    p.EventSound.Add([&] { seen.push_back("sound"); });
    p.EventVibrate.Add([&] { seen.push_back("vibrate"); });
    p.SetCoin(50);
    p.SetIsMusic(true);  // already on: still stored and announced
    p.SetIsMusic(false);
    p.SetIsSound(true);
    p.SetVibrate(false);
    // Neither of these writes may raise one of the four events above, so they leave no entry in
    // the expected list.
    p.SetHintCount(3);
    p.SetInterstitialCount(2);
    EXPECT_EQ(seen, (std::vector<std::string>{"coin 50 reads 50", "music on", "music off", "sound",
                                              "vibrate"}));
}

struct SpendCase {
    const char* name;
    int balance;
    int price;
    bool paid;
    // The balance left afterwards; on a refusal it equals the starting balance.
    int after;
};

class SpendCoinTable : public ::testing::TestWithParam<SpendCase> {};

TEST_P(SpendCoinTable, PaysOnlyWhenTheBalanceCovers) {
    const auto& c = GetParam();
    BookFixture f;
    // Seeded through the store and before the handler is added, so the events hold only what
    // SpendCoin raises.
    f.store.SetInt("Coin", c.balance);
    std::vector<int> events;
    f.player().EventCoin.Add([&](int v) { events.push_back(v); });
    EXPECT_EQ(f.player().SpendCoin(c.price), c.paid);
    EXPECT_EQ(f.player().Coin(), c.after);
    // A payment raises one event carrying the new balance, not the price. A refusal raises none.
    EXPECT_EQ(events, c.paid ? std::vector<int>{c.after} : std::vector<int>{});
}

// The balance covers a price when it is at least equal to it: 200 pays 200 and leaves 0, while 199
// does not. A negative price is always covered and adds to the balance, 10 - (-5) = 15.
INSTANTIATE_TEST_SUITE_P(PlayerData, SpendCoinTable,
                         ::testing::Values(SpendCase{"exact_balance", 200, 200, true, 0},
                                           SpendCase{"one_short", 199, 200, false, 199},
                                           SpendCase{"plenty", 1500, 1000, true, 500},
                                           SpendCase{"negative_price_credits", 10, -5, true, 15}),
                         [](const auto& p) { return std::string(p.param.name); });

struct NextCase {
    const char* name;
    int ch, lv;
    std::array<int, 2> next;
};

class NextLevelTable : public ::testing::TestWithParam<NextCase> {};

TEST_P(NextLevelTable, StepsThroughTheBook) {
    // Chapter 1 has 12 levels and chapter 2 has 3, so 1-12 and 2-3 are the two chapter ends.
    BookFixture f({12, 3});
    const auto& c = GetParam();
    EXPECT_EQ(f.player().NextLevelIds(c.ch, c.lv), c.next);
}

// From 1-12 the step goes to the first level of the next chapter, 2-1. From 2-3 there is nowhere
// to go, so the same pair comes back and a caller can't count on the result being a new level.
INSTANTIATE_TEST_SUITE_P(PlayerData, NextLevelTable,
                         ::testing::Values(NextCase{"within_chapter", 1, 5, {1, 6}},
                                           NextCase{
                                               "chapter_end_goes_to_next_chapter", 1, 12, {2, 1}},
                                           NextCase{"book_end_stays", 2, 3, {2, 3}}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(PlayerData, CompletionOnlyMovesForward) {
    BookFixture f;
    PlayerData& p = f.player();
    // Reads the pair afresh at each call, so every check sees the current record.
    auto record = [&] { return std::array<int, 2>{p.CompleteChapterId(), p.CompleteLevelId()}; };
    p.CompleteLevel(1, 5);
    p.CompleteLevel(1, 3);
    EXPECT_EQ(record(), (std::array<int, 2>{1, 5}));
    p.CompleteLevel(1, 6);
    EXPECT_EQ(record(), (std::array<int, 2>{1, 6}));
    p.CompleteLevel(2, 1);
    EXPECT_EQ(record(), (std::array<int, 2>{2, 1}));
    // Level 12 is higher than the recorded level 1 but lies in an earlier chapter. The chapter has
    // to be compared before the level, or this call would pull the record back from 2-1.
    p.CompleteLevel(1, 12);
    EXPECT_EQ(record(), (std::array<int, 2>{2, 1}));
}

// Every save is a state a kill can leave on disk: none may hold one chapter with another
// chapter's level.
class SnapshotStore final : public MapPrefStore {
  public:
    // Copies all entries as they stand at this moment, so each save can be inspected later,
    // including states that a later save overwrites.
    bool Save() override {
        saves.push_back(entries_);
        return true;
    }
    std::vector<PrefEntries> saves;
};

TEST(PlayerData, EachChapterAndLevelPairIsSavedInOneStep) {
    BookFixture f;
    SnapshotStore store;
    // Puts the snapshot store in place of the fixture's for this test. It is declared after the
    // store, so it is destroyed first and never outlives what it refers to.
    ScopedPrefs prefs(store);
    PlayerData& p = f.player();
    p.SetCompleteChapterLevel(1, 12);
    p.SetPlayChapterLevel(1, 12);
    p.CompleteLevel(2, 1);
    p.SetPlayChapterLevel(2, 2);
    p.CompleteLevel(2, 2);
    // Uses at(), which throws if a key is absent. The completed pair is written by the first call,
    // so every snapshot has it.
    auto pair = [](const PrefEntries& saved, const char* chapter, const char* level) {
        return std::array<int, 2>{std::get<int>(saved.at(chapter)), std::get<int>(saved.at(level))};
    };
    using Pair = std::array<int, 2>;
    // The only pairs ever set. Moving from 1-12 to 2-1 in two separate saves would leave 2-12 or
    // 1-1 in between, and neither is listed here.
    const std::vector<Pair> whole = {{1, 12}, {2, 1}, {2, 2}};
    // Five calls make five saves; storing chapter and level with a save each would make ten.
    ASSERT_EQ(store.saves.size(), 5u) << "one save a pair";
    for (const PrefEntries& saved : store.saves) {
        const Pair complete = pair(saved, "CompleteChapterId", "CompleteLevelId");
        EXPECT_NE(std::find(whole.begin(), whole.end(), complete), whole.end())
            << "completed " << complete[0] << "-" << complete[1];
        // The first snapshot is taken before any play position is set, so its keys may be absent.
        if (saved.count("PlayChapterId")) {
            const Pair play = pair(saved, "PlayChapterId", "PlayLevelId");
            EXPECT_NE(std::find(whole.begin(), whole.end(), play), whole.end())
                << "play position " << play[0] << "-" << play[1];
        }
    }
    EXPECT_EQ(p.CompleteChapterId(), 2);
    EXPECT_EQ(p.CompleteLevelId(), 2);
}

struct OutsideCase {
    const char* name;
    std::array<int, 2> complete, play;              // as stored
    std::array<int, 2> completeInside, playInside;  // after KeepInsideBook
    // The number of pairs that need fixing, from 0 to 2, not the number of bad values: chapter 3
    // with level 4 counts once.
    int errors;
};

class StoredPositionTable : public ::testing::TestWithParam<OutsideCase> {};

// A book of two chapters of 12 levels. A position from a damaged store or a smaller book must
// not reach the book's chapter lookup, which has no chapter 0 or 3.
TEST_P(StoredPositionTable, IsBroughtInsideTheBookWithOneErrorLineEach) {
    const OutsideCase& c = GetParam();
    BookFixture f({12, 12});
    PlayerData& p = f.player();
    // Written straight to the store, since the point is to hold values that normal play would not
    // produce.
    f.store.SetInt("CompleteChapterId", c.complete[0]);
    f.store.SetInt("CompleteLevelId", c.complete[1]);
    f.store.SetInt("PlayChapterId", c.play[0]);
    f.store.SetInt("PlayLevelId", c.play[1]);
    const int savesBefore = f.store.saveCount();
    LogCapture log;
    p.KeepInsideBook();
    EXPECT_EQ((std::array<int, 2>{p.CompleteChapterId(), p.CompleteLevelId()}), c.completeInside);
    EXPECT_EQ((std::array<int, 2>{p.PlayChapterId(), p.PlayLevelId()}), c.playInside);
    EXPECT_EQ(static_cast<int>(log.errors().size()), c.errors);
    // Also shows that a position already inside the book causes no save at all.
    EXPECT_EQ(f.store.saveCount() - savesBefore, c.errors) << "each fix is saved, as a pair";
    for (const std::string& e : log.errors())
        EXPECT_NE(e.find("lies outside the book of 2 chapters"), std::string::npos) << e;
    // Both calls look chapters up in the book, which throws for an id it does not have, so the
    // corrected pairs must be usable there.
    EXPECT_NO_THROW(p.UnlockChapterLevel());
    EXPECT_NO_THROW(p.NextLevelIds(p.PlayChapterId(), p.PlayLevelId()));
}

// A chapter past the end becomes the last level of the book, so 3-4 turns into 2-12 and not 2-4. A
// chapter below 1 becomes the start, 1-1 for play and 1-0 for completion. With a valid chapter
// only the level is clamped: 1-13 gives 1-12 and 1-(-7) gives 1-1. Level 0 is valid as completed,
// meaning nothing finished, but not as a play position.
INSTANTIATE_TEST_SUITE_P(
    PlayerData, StoredPositionTable,
    ::testing::Values(OutsideCase{"Inside", {1, 5}, {1, 6}, {1, 5}, {1, 6}, 0},
                      OutsideCase{"NothingCompleted", {1, 0}, {1, 1}, {1, 0}, {1, 1}, 0},
                      OutsideCase{"PlayChapterZero", {1, 0}, {0, 5}, {1, 0}, {1, 1}, 1},
                      OutsideCase{"PlayChapterBeyondTheBook", {1, 0}, {3, 4}, {1, 0}, {2, 12}, 1},
                      OutsideCase{"PlayLevelBeyondItsChapter", {1, 0}, {1, 13}, {1, 0}, {1, 12}, 1},
                      OutsideCase{"PlayLevelZero", {1, 0}, {2, 0}, {1, 0}, {2, 1}, 1},
                      OutsideCase{"PlayLevelNegative", {1, 0}, {1, -7}, {1, 0}, {1, 1}, 1},
                      OutsideCase{"CompletedBeyondTheBook", {3, 12}, {2, 12}, {2, 12}, {2, 12}, 1},
                      OutsideCase{"CompletedChapterZero", {0, 0}, {1, 1}, {1, 0}, {1, 1}, 1},
                      OutsideCase{
                          "CompletedLevelBeyondItsChapter", {2, 99}, {2, 12}, {2, 12}, {2, 12}, 1},
                      OutsideCase{"Both", {-1, 4}, {9, 9}, {1, 0}, {2, 12}, 2}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(PlayerData, UnlockFollowsTheCompletionRecord) {
    BookFixture f;
    // Level 12 ends the first chapter of the fixture's default book, so the unlock crosses into
    // chapter 2.
    f.player().CompleteLevel(1, 12);
    EXPECT_EQ(f.player().UnlockChapterLevel(), (std::array<int, 2>{2, 1}));
}

TEST(Book, ChapterIdsFollowTheirOrderAndOutOfRangeIsAFault) {
    BookFixture f({4, 5, 6});
    const auto& list = f.book->ChapterList();
    ASSERT_EQ(list.size(), 3u);
    // Ids count from 1 while the list counts from 0, so the chapter at index 0 has id 1.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(list[static_cast<std::size_t>(i)]->id, i + 1);
    EXPECT_EQ(f.book->GetChapterById(2)->levelCount, 5);
    // 0 and 4 are the nearest ids on either side of the valid 1 to 3. The lookup throws and does
    // not return null.
    EXPECT_THROW(f.book->GetChapterById(0), std::out_of_range);
    EXPECT_THROW(f.book->GetChapterById(4), std::out_of_range);
}

}  // namespace
}  // namespace qw::game::test
