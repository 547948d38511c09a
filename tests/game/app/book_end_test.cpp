// The end of the book in the real main scene (a book of two chapters: 2 levels, then 1): the
// last level won leads to the last chapter's level list with everything solved rather than to
// that level again, and a game started with the book solved opens there too; any other win
// goes on to the next level.
#include <gtest/gtest.h>

#include "game/app/game_mgr.hpp"
#include "game/level/level.hpp"
#include "game/screens/complete_level/ui_complete_level_panel.hpp"
#include "game/screens/in_level/ui_game_panel.hpp"
#include "game/screens/level_list/ui_level_list_panel.hpp"
#include "tests/game/app/main_scene_fixture.hpp"

namespace qw::game::test {
namespace {

// The level won and its win sequence played to the next button.
void Win(MainScene& s) {
    s.Started()->Skip();
    s.Run(1);
    ASSERT_TRUE(s.Shown<UICompleteLevelPanel>());
    s.RunUntil([&] { return s.Screen<UICompleteLevelPanel>().IsSequenceDone(); });
}

TEST(BookEnd, NextAfterAnyLevelButTheLastStartsTheNextLevel) {
    MainScene s;
    Win(s);
    s.Tap(s.Screen<UICompleteLevelPanel>().buttonNext);
    Level* next = s.Started();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->levelId, 2);
    EXPECT_EQ(next->state, GameState::Playing);
    EXPECT_FALSE(s.Shown<UILevelListPanel>());
}

TEST(BookEnd, NextAfterTheLastLevelShowsTheLastChaptersListAllSolved) {
    MainScene s([](MemoryPrefStore& store) {
        store.SetInt("CompleteChapterId", 1);
        store.SetInt("CompleteLevelId", 2);
        store.SetInt("PlayChapterId", 2);
        store.SetInt("PlayLevelId", 1);
    });
    Win(s);
    EXPECT_TRUE(PlayerData::Ins().IsBookComplete());
    Level* won = GameMgr::ins->curLevel();
    s.Tap(s.Screen<UICompleteLevelPanel>().buttonNext);
    s.Run(2);
    EXPECT_EQ(GameMgr::ins->curLevel(), won) << "nothing new is loaded";
    EXPECT_EQ(won->state, GameState::Stop);
    EXPECT_FALSE(s.Shown<UIGamePanel>());
    auto& list = s.Screen<UILevelListPanel>();
    ASSERT_TRUE(list.IsShown());
    EXPECT_EQ(list.chapterId, 2);
    EXPECT_TRUE(list.goBookEnd->activeSelf());
}

TEST(BookEnd, AGameStartedWithTheBookSolvedOpensOnItsEnd) {
    struct Case {
        const char* what;
        int playChapter, playLevel;
        bool end;
    } cases[] = {
        {"the play position on the last level", 2, 1, true},
        {"an earlier level chosen to replay", 1, 2, false},
    };
    for (const Case& c : cases) {
        MainScene s([&](MemoryPrefStore& store) {
            store.SetInt("CompleteChapterId", 2);
            store.SetInt("CompleteLevelId", 1);
            store.SetInt("PlayChapterId", c.playChapter);
            store.SetInt("PlayLevelId", c.playLevel);
        });
        Level* level = s.Started();
        EXPECT_EQ(s.Shown<UILevelListPanel>(), c.end) << c.what;
        EXPECT_EQ(level == nullptr, c.end) << c.what;
    }
}

}  // namespace
}  // namespace qw::game::test
