// The chapter list: a card per chapter, the locks from the furthest unlocked level, the back
// button and what it does to a paused level, and a chosen chapter opening on the level list.
#include "game/screens/chapter_list/ui_chapter_list_panel.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/text.hpp"
#include "game/screens/chapter_list/chapter_item_view.hpp"
#include "game/screens/level_list/ui_level_list_panel.hpp"
#include "tests/game/screens/nav_scene.hpp"

namespace qw::game::test {
namespace {

struct ChapterList : NavScene {
    // Initialized after the NavScene base is complete, so the screens already exist when this
    // looks one up.
    UIChapterListPanel& chapters = Screen<UIChapterListPanel>();

    // completed is a chapter and a level in it. The progress goes in before the list is shown, so
    // the cards come up with the locks that belong to it.
    explicit ChapterList(std::array<int, 2> completed = {1, 0}) {
        PlayerData::Ins().SetCompleteChapterLevel(completed[0], completed[1]);
        chapters.Show(true);
        Frame();
    }
    // Chapter ids start at 1 and the cards at index 0; a chapter without a card throws instead of
    // reading past the end.
    ChapterItemView& Card(int chId) {
        return *chapters.Items().at(static_cast<std::size_t>(chId - 1));
    }
    // Gives one letter per card in chapter order, "UUL" for two open and one locked. On the way it
    // checks that each card shows exactly one of its two looks, never both or neither.
    std::string Locks() {
        std::string out;
        for (ChapterItemView* card : chapters.Items()) {
            EXPECT_NE(card->goLock->activeSelf(), card->goUnlock->activeSelf());
            out += card->isUnlock ? 'U' : 'L';
        }
        return out;
    }
};

TEST(ChapterListScreen, MakesOneCardPerChapterTitledAndNamed) {
    ChapterList s;
    ASSERT_EQ(s.chapters.Items().size(), 3u);
    for (int ch = 1; ch <= 3; ++ch) {
        ChapterItemView& card = s.Card(ch);
        EXPECT_EQ(card.gameObject().name(), "chapter" + std::to_string(ch));
        EXPECT_EQ(card.textTitle->text, "CHAPTER " + std::to_string(ch));
        EXPECT_EQ(card.textName->text, "Chapter title " + std::to_string(ch));
        EXPECT_EQ(card.chapterId, ch);
    }
    EXPECT_EQ(ChapterItemView::PreviewPath(3), "book/chapter_preview/chapter3");
}

TEST(ChapterListScreen, ChaptersOpenUpToTheOneOfTheFurthestUnlockedLevel) {
    // The locks follow the level after the completed one. After 1-11 that is 1-12, still in
    // chapter 1, so the result is "ULL"; after 1-12 it is 2-1, which opens the second card. The
    // last level of the book has no next one and leaves everything open.
    struct Case {
        std::array<int, 2> completed;
        const char* locks;
    } cases[] = {
        {{1, 0}, "ULL"},   // a new player
        {{1, 11}, "ULL"},  // chapter 1's last level open
        {{1, 12}, "UUL"},  // chapter 1 done: chapter 2's first level open
        {{2, 12}, "UUU"},  // whatever was completed before
        {{3, 8}, "UUU"},   // the whole book
    };
    for (const Case& c : cases) {
        ChapterList s(c.completed);
        EXPECT_EQ(s.Locks(), c.locks) << c.completed[0] << "-" << c.completed[1];
    }
}

TEST(ChapterListScreen, AnOpenChapterShowsOnTheLevelListALockedOneDoesNothing) {
    // With 2-5 completed the furthest open level is 2-6, so chapter 2 is the last open card and
    // chapter 3 is locked.
    ChapterList s({2, 5});
    s.Click(s.Card(3).button);
    EXPECT_TRUE(s.chapters.IsShown()) << "locked";
    EXPECT_FALSE(s.Shown<UILevelListPanel>());
    s.Click(s.Card(2).button);
    EXPECT_TRUE(s.Shown<UILevelListPanel>());
    EXPECT_EQ(s.Screen<UILevelListPanel>().chapterId, 2)
        << "the choice, not the play position's chapter";
    EXPECT_FALSE(s.chapters.IsShown()) << "the level list stands in its place";
}

TEST(ChapterListScreen, TheBackButtonIsOfferedOnlyWhenTheOpenerAllowsIt) {
    ChapterList s;
    EXPECT_TRUE(s.chapters.buttonBack->gameObject().activeInHierarchy());
    s.chapters.Hide();
    // The button is settled anew at each show, so a list that offered it before can come back
    // without it.
    s.chapters.Show(false);
    EXPECT_FALSE(s.chapters.buttonBack->gameObject().activeInHierarchy());
}

TEST(ChapterListScreen, BackResumesAPausedLevelItWasOpenedOverAndNothingElse) {
    // Going back resumes only when both things hold: the level is paused, and the level list is
    // not up. A level that was stopped must stay stopped, and under the level list the pause still
    // belongs to that screen.
    struct Case {
        const char* what;
        GameState state;
        bool levelListUnder;
        GameState after;
    } cases[] = {
        {"paused, opened over the level", GameState::Pause, false, GameState::Playing},
        {"stopped after a timeout", GameState::Stop, false, GameState::Stop},
        {"paused, under the level list", GameState::Pause, true, GameState::Pause},
    };
    for (const Case& c : cases) {
        ChapterList s;
        s.level->state = c.state;
        if (c.levelListUnder) s.Screen<UILevelListPanel>().Show();
        s.Click(s.chapters.buttonBack);
        EXPECT_FALSE(s.chapters.IsShown()) << c.what;
        EXPECT_EQ(s.level->state, c.after) << c.what;
    }
}

TEST(ChapterListScreen, TheLevelListOpensIt) {
    // A plain NavScene, so that the chapter list is opened by the level list's own button and not
    // by the fixture.
    NavScene s;
    auto& levels = s.Screen<UILevelListPanel>();
    levels.Show();
    s.Click(levels.buttonChapters);
    EXPECT_TRUE(s.Shown<UIChapterListPanel>());
    EXPECT_TRUE(s.Screen<UIChapterListPanel>().buttonBack->gameObject().activeInHierarchy());
    // The level list was never hidden while the chapters were over it, so going back only has to
    // close the chapter list.
    s.Click(s.Screen<UIChapterListPanel>().buttonBack);
    EXPECT_TRUE(levels.IsShown()) << "back on the level list";
}

}  // namespace
}  // namespace qw::game::test
