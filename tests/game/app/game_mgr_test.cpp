// The game manager in the real main scene, over a small book of its own: which level starts,
// what completion and timeout do, replay and unload.
#include "game/app/game_mgr.hpp"

#include <gtest/gtest.h>

#include "game/level/level.hpp"
#include "game/screens/complete_level/ui_complete_level_panel.hpp"
#include "game/screens/in_level/ui_game_panel.hpp"
#include "game/screens/times_up/ui_times_up_panel.hpp"
#include "game/screens/ui_manager.hpp"
#include "tests/game/app/main_scene_fixture.hpp"

namespace qw::game::test {
namespace {

TEST(GameMgr, FirstStartPlaysTheFirstLevelBehindTheClouds) {
    MainScene s;
    s.Run(kDt);
    EXPECT_FALSE(s.Shown<UIGamePanel>()) << "hidden on the manager's first frame";
    EXPECT_EQ(GameMgr::ins->curLevel(), nullptr)
        << "nothing loads before the clouds cover the screen";
    Level* level = s.Started();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->chapterId, 1);
    EXPECT_EQ(level->levelId, 1);
    EXPECT_EQ(level->state, GameState::Playing);
    EXPECT_EQ(level->MaxDifPointNum(), 2);
    EXPECT_TRUE(s.Shown<UIGamePanel>());
    EXPECT_EQ(UIManager::Get<UIGamePanel>()->level.get(), level)
        << "the in-level screen acts on the live level";
    EXPECT_FALSE(GameMgr::ins->pLevelSample->activeSelf())
        << "the template's sample stays out of play";
}

struct OverrideCase {
    const char* name;
    int testChapter, testLevel;
    int chapter, level;
};

class GameMgrOverrides : public ::testing::TestWithParam<OverrideCase> {};

TEST_P(GameMgrOverrides, EachOverrideActsOnItsOwnId) {
    const auto& c = GetParam();
    MainScene s;
    PlayerData::Ins().SetPlayLevelId(2);
    GameMgr::ins->testChapterId = c.testChapter;
    GameMgr::ins->testLevelId = c.testLevel;
    Level* level = s.Started();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->chapterId, c.chapter);
    EXPECT_EQ(level->levelId, c.level);
}

INSTANTIATE_TEST_SUITE_P(GameMgr, GameMgrOverrides,
                         ::testing::Values(OverrideCase{"none", 0, 0, 1, 2},
                                           OverrideCase{"chapter_only", 2, 0, 2, 2},
                                           OverrideCase{"level_only", 0, 1, 1, 1},
                                           OverrideCase{"both", 2, 1, 2, 1}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(GameMgr, CompletionRecordsProgressAdvancesAndShowsTheCompleteScreen) {
    MainScene s;
    Level* level = s.Started();
    ASSERT_NE(level, nullptr);
    level->Skip();
    EXPECT_TRUE(s.Shown<UICompleteLevelPanel>());
    PlayerData& p = PlayerData::Ins();
    EXPECT_EQ(p.CompleteLevelId(), 1);
    EXPECT_EQ(p.PlayLevelId(), 2);
    EXPECT_EQ(GameMgr::ins->curLevel(), level) << "the won level stays under its screen";

    // Next: the clouds again, then level 2 in a fresh copy; the old one is gone.
    const Handle<Level> old = level;
    UIManager::Get<UICompleteLevelPanel>()->Hide();
    GameMgr::ins->StartLevel();
    Level* next = s.Started();
    ASSERT_NE(next, nullptr);
    EXPECT_FALSE(old);
    EXPECT_EQ(next->levelId, 2);

    // The end of a chapter leads to the next one, the end of the book to itself.
    next->Skip();
    EXPECT_EQ(p.PlayChapterId(), 2);
    EXPECT_EQ(p.PlayLevelId(), 1);
    GameMgr::ins->StartLevel();
    s.Started()->Skip();
    EXPECT_EQ(p.PlayChapterId(), 2);
    EXPECT_EQ(p.PlayLevelId(), 1);
    EXPECT_EQ(p.CompleteChapterId(), 2);
}

TEST(GameMgr, TimeoutShowsTheTimesUpScreenAndKeepsTheLevel) {
    MainScene s;
    Level* level = s.Started();
    ASSERT_NE(level, nullptr);
    level->AddTime(-Level::PlayTimeMax);  // the clock runs out on the next frame
    s.Run(0.25f);
    EXPECT_EQ(level->state, GameState::Stop);
    EXPECT_FALSE(s.Shown<UITimesUpPanel>()) << "half a second after the clock stops";
    s.Run(0.3f);
    EXPECT_TRUE(s.Shown<UITimesUpPanel>());
    EXPECT_EQ(GameMgr::ins->curLevel(), level);
    EXPECT_EQ(PlayerData::Ins().CompleteLevelId(), 0);
}

TEST(GameMgr, ReplayStartsAFreshCopyAtOnceAndUnloadWithoutALevelDoesNothing) {
    MainScene s;
    GameMgr::ins->UnloadLevel();
    Level* level = s.Started();
    ASSERT_NE(level, nullptr);
    level->AddTime(-50);
    const Handle<Level> old = level;
    GameMgr::ins->Replay();
    Level* fresh = GameMgr::ins->curLevel();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, level);
    EXPECT_EQ(fresh->state, GameState::Playing) << "no clouds, no comic";
    EXPECT_EQ(UIManager::Get<UIGamePanel>()->level.get(), fresh);
    EXPECT_EQ(fresh->playTime, 0.f);
    EXPECT_TRUE(fresh->findList.empty());
    s.Run(kDt);
    EXPECT_FALSE(old) << "the replaced copy is destroyed";
    // The replaced level's events no longer reach the manager.
    GameMgr::ins->UnloadLevel();
    EXPECT_EQ(GameMgr::ins->curLevel(), nullptr);
    EXPECT_FALSE(UIManager::Get<UIGamePanel>()->level) << "at once, not at the frame's end";
    GameMgr::ins->UnloadLevel();
}

TEST(GameMgrDeathTest, AMainSceneWithoutAScreenItDrivesIsAWiringFaultNamedWhenNeeded) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    MainScene s;
    s.world.Destroy(&UIManager::Get<UIGamePanel>()->gameObject());
    EXPECT_DEATH(
        {
            Log::SetSink({});  // the message goes to stderr, where the test reads it
            s.Started();
        },
        "the main scene has no in-level screen");
}

}  // namespace
}  // namespace qw::game::test
