// The level list: which levels are locked, completed and current for a progress record, the
// arrows and their slide, the items made afresh for every chapter, and what a click starts,
// with and without a life left.
#include "game/screens/level_list/ui_level_list_panel.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/screens/in_level/ui_game_panel.hpp"
#include "game/screens/level_list/level_item_view.hpp"
#include "game/screens/lives/ui_live_reward_panel.hpp"
#include "game/screens/shop/ui_shop_panel.hpp"
#include "tests/game/screens/nav_scene.hpp"

namespace qw::game::test {
namespace {

// The base scene is built before list is looked up, so the reference is ready by the time the
// constructor body runs.
struct LevelList : NavScene {
    UILevelListPanel& list = Screen<UILevelListPanel>();

    // The record as given, then the list shown (on the play position's chapter).
    LevelList(std::array<int, 2> completed, std::array<int, 2> play) {
        // The record has to be in place before Show, which picks the chapter from the play
        // position. With play at {2, 4} the list opens on chapter 2.
        PlayerData::Ins().SetCompleteChapterLevel(completed[0], completed[1]);
        PlayerData::Ins().SetPlayChapterLevel(play[0], play[1]);
        list.Show();
        Frame();
    }
    LevelItemView& Item(int levelId) {
        // Level ids start at 1 and the items at 0, so level 3 is found at index 2. An id of 0
        // would turn into a huge index.
        return *list.Items().at(static_cast<std::size_t>(levelId - 1));
    }
    // Each level's look as one letter: L locked, U unlocked, P current, and a + when completed.
    std::string Looks() {
        std::string out;
        for (LevelItemView* item : list.Items()) {
            if (!out.empty()) out += ' ';
            // The current level is asked for first, so it reads P even while it is locked. The
            // plus is decided on its own, which is how a completed level that is played again
            // comes out as P+.
            out += item->isPlay ? "P" : item->isUnlock ? "U" : "L";
            if (item->imageRight->gameObject().activeSelf()) out += '+';
        }
        return out;
    }
};

TEST(LevelListScreen, MarksLevelsLockedCompletedAndCurrentFromTheRecord) {
    // The completed pair is the last level solved. With {1, 4}, levels 1 to 4 carry the plus,
    // level 5 is open as the next one and 6 to 12 are locked. With {2, 3}, all of chapter 1 counts
    // as completed and all of chapter 3 as locked.
    struct Case {
        const char* what;
        std::array<int, 2> completed, play;
        int chapter;  // shown
        const char* looks;
        const char* playText;
    } cases[] = {
        {"a new player", {1, 0}, {1, 1}, 1, "P L L L L L L L L L L L", "PLAY 1"},
        {"four completed, the fifth next",
         {1, 4},
         {1, 5},
         1,
         "U+ U+ U+ U+ P L L L L L L L",
         "PLAY 5"},
        {"an older level replayed", {1, 4}, {1, 2}, 1, "U+ P+ U+ U+ U L L L L L L L", "PLAY 2"},
        {"a later chapter open",
         {2, 3},
         {2, 4},
         1,
         "U+ U+ U+ U+ U+ U+ U+ U+ U+ U+ U+ U+",
         "PLAY 4"},
        {"the open chapter", {2, 3}, {2, 4}, 2, "U+ U+ U+ P L L L L L L L L", "PLAY 4"},
        {"a chapter beyond", {2, 3}, {2, 4}, 3, "L L L L L L L L", "PLAY 4"},
        {"chapter 1 done, chapter 2 next", {1, 12}, {2, 1}, 2, "P L L L L L L L L L L L", "PLAY 1"},
    };
    for (const Case& c : cases) {
        LevelList s(c.completed, c.play);
        // The list already stands on the play position's chapter; this turns it to the one under
        // test. The play text doesn't follow the turn: with play at {2, 4} it reads PLAY 4 on
        // chapters 1, 2 and 3.
        s.list.SetChapter(c.chapter);
        EXPECT_EQ(s.Looks(), c.looks) << c.what;
        EXPECT_EQ(s.list.textPlayLevel->text, c.playText) << c.what;
        EXPECT_EQ(s.list.textChapter->text, "CHAPTER " + std::to_string(c.chapter)) << c.what;
        for (LevelItemView* item : s.list.Items()) {
            EXPECT_EQ(item->textLevel->gameObject().activeSelf(), item->isUnlock)
                << c.what << ": a locked level shows no number";
            // The number is filled in even where its object is hidden, so this holds for locked
            // levels too.
            EXPECT_EQ(item->textLevel->text, std::to_string(item->levelId));
        }
    }
}

TEST(LevelListScreen, TheCurrentLevelTakesThePlayLookEvenWhenLocked) {
    LevelList s({1, 0}, {1, 3});  // the play position ahead of the record
    LevelItemView& third = s.Item(3);
    // With {1, 0} completed just level 1 is open, so level 3 is current and locked at once. The
    // play look has to win over the locked one.
    EXPECT_FALSE(third.isUnlock);
    EXPECT_TRUE(third.imagePlay->gameObject().activeSelf());
    EXPECT_EQ(third.button->gameObject().GetComponent<Image>()->sprite, third.spPlayBg);
}

TEST(LevelListScreen, ArrowsFollowTheChapterAndTheListSlidesInFromItsSide) {
    LevelList s({3, 2}, {1, 1});
    EXPECT_FALSE(s.list.buttonPre->gameObject().activeSelf()) << "chapter 1 has none before it";
    EXPECT_TRUE(s.list.butonNext->gameObject().activeSelf());

    struct Step {
        // A pointer to member lets the table name a button without a panel; the loop joins it to
        // the list of its own scene.
        Button* UILevelListPanel::*arrow;
        int chapter;
        float from;
    } steps[] = {{&UILevelListPanel::butonNext, 2, 400},
                 {&UILevelListPanel::butonNext, 3, 400},
                 {&UILevelListPanel::buttonPre, 2, -400}};
    for (const Step& step : steps) {
        s.Click(s.list.*step.arrow);
        EXPECT_EQ(s.list.chapterId, step.chapter);
        Transform& t = s.list.scroolView->transform();
        // The product is above zero only if x has the same sign as from, so the size of 400
        // doesn't matter. A list at -200 coming from -400 passes; one that is already at 0, or
        // comes from the wrong side, fails.
        EXPECT_GT(t.localPosition().x * step.from, 0) << "still on its way in";
        s.Run(UILevelListPanel::kSlideSeconds);
        EXPECT_NEAR(t.localPosition().x, 0, 0.01f) << "in place after 0.2 s";
    }
    s.list.SetChapter(3);
    EXPECT_FALSE(s.list.butonNext->gameObject().activeSelf())
        << "the last chapter has none after it";
    EXPECT_TRUE(s.list.buttonPre->gameObject().activeSelf());
}

TEST(LevelListScreen, ItemsAreMadeAfreshForEachChapterNamedByLevel) {
    LevelList s({3, 2}, {1, 1});
    std::vector<std::string> names;
    for (LevelItemView* item : s.list.Items()) names.push_back(item->gameObject().name());
    ASSERT_EQ(names.size(), 12u);
    EXPECT_EQ(names.front(), "level1");
    EXPECT_EQ(names.back(), "level12");
    s.list.SetChapter(3);
    // A frame goes by before the grid is counted, so that the count is of what stays after the
    // change.
    s.Frame();
    EXPECT_EQ(s.list.Items().size(), 8u);
    GameObject* grid = s.list.pItem.home();
    std::size_t shown = 0;
    // This counts the active children of the grid itself and not Items(), so an old item still
    // showing there is noticed even if the list has dropped it. Twelve left over would make 20
    // instead of 8.
    for (std::size_t i = 0; i < grid->childCount(); ++i)
        shown += grid->child(i)->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, 8u) << "the old chapter's items are gone";
}

TEST(LevelListScreen, EveryShowingReturnsToThePlayPositionsChapter) {
    LevelList s({2, 3}, {2, 4});
    EXPECT_EQ(s.list.chapterId, 2);
    // Turning the pages moves chapterId to 1 but leaves the play position at {2, 4}, so the next
    // Show goes back to chapter 2.
    s.list.SetChapter(1);
    s.list.Hide();
    s.list.Show();
    EXPECT_EQ(s.list.chapterId, 2);
}

TEST(LevelListScreen, AnUnlockedLevelStartsOnlyWithALifeLeft) {
    struct Case {
        const char* what;
        int lives;
        bool play;  // the play button, or else level 2's item
        bool starts;
    } cases[] = {
        {"level 2 with lives", 3, false, true},
        {"play with lives", 1, true, true},
        {"level 2 without a life", 0, false, false},
        {"play without a life", 0, true, false},
    };
    for (const Case& c : cases) {
        LevelList s({1, 4}, {1, 5});
        // The lives are set after the list has come up, so the click has to go by the count of
        // that moment.
        s.lives->live = c.lives;
        // The game screen is hidden first, so finding it shown later proves that the click brought
        // it up.
        s.game->Hide();
        // The play button starts the play position, level 5 here, while an item starts its own
        // level.
        s.Click(c.play ? s.list.buttonPlay : s.Item(2).button);
        if (c.starts) {
            ASSERT_EQ(s.started.size(), 1u) << c.what;
            EXPECT_EQ(s.started[0], (std::pair{1, c.play ? 5 : 2})) << c.what;
            EXPECT_FALSE(s.list.IsShown()) << c.what;
            EXPECT_TRUE(s.game->IsShown()) << c.what;
        } else {
            EXPECT_TRUE(s.started.empty()) << c.what;
            EXPECT_TRUE(s.Shown<UILiveRewardPanel>()) << c.what << ": the refill offer instead";
            EXPECT_TRUE(s.list.IsShown()) << c.what;
        }
    }
}

TEST(LevelListScreen, ALockedLevelDoesNothing) {
    LevelList s({1, 4}, {1, 5});
    // Four levels are completed and the fifth is open, which makes 6 the first locked one.
    s.Click(s.Item(6).button);
    EXPECT_TRUE(s.started.empty());
    EXPECT_TRUE(s.list.IsShown());
    EXPECT_FALSE(s.Shown<UILiveRewardPanel>());
}

TEST(LevelListScreen, TheCountersOpenTheShopAndTheLivesRefill) {
    LevelList s({1, 0}, {1, 1});
    s.Click(s.list.buttonCoin);
    EXPECT_TRUE(s.Shown<UIShopPanel>());
    s.Screen<UIShopPanel>().Hide();
    s.Click(s.list.buttonLive);
    EXPECT_TRUE(s.Shown<UILiveRewardPanel>());
}

TEST(LevelListScreen, TheEndOfTheBookIsShownOnceItsLastLevelIsSolved) {
    // The last chapter has 8 levels, so {3, 7} is one short of the end and {3, 8} reaches it.
    LevelList open({3, 7}, {3, 8});
    EXPECT_FALSE(open.list.goBookEnd->activeSelf());
    LevelList done({3, 8}, {3, 8});
    EXPECT_TRUE(done.list.goBookEnd->activeSelf());
    // No level follows the last one, so the play position stays on a completed level and reads P+.
    EXPECT_EQ(done.Looks(), "U+ U+ U+ U+ U+ U+ U+ P+");
}

}  // namespace
}  // namespace qw::game::test
