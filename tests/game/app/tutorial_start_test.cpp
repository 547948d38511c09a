// The game manager starts the tutorial on every load of chapter 1, level 1 (the first start
// and replays), on the level just loaded, and ends it when that level is unloaded; no other
// level ever runs it.
#include <gtest/gtest.h>

#include "game/app/game_mgr.hpp"
#include "game/level/level.hpp"
#include "game/level/picture_area.hpp"
#include "game/screens/in_level/ui_game_panel.hpp"
#include "game/screens/ui_manager.hpp"
#include "game/tutorial/tutorial_level1.hpp"
#include "game/tutorial/tutorial_views.hpp"
#include "tests/game/app/main_scene_fixture.hpp"

namespace qw::game::test {
namespace {

TutorialLevel1& Tutorial() {
    return *UIManager::Get<UIGamePanel>()->tutorial;
}

std::size_t GuidesOn(const Level& level) {
    return level.areaB->tops->GetComponentsInChildren<TutorialTapView>(true).size() +
           level.areaB->tops->GetComponentsInChildren<TutorialScaleView>(true).size();
}

TEST(TutorialStart, RunsOnEveryLoadOfTheFirstLevelAndOnNoOther) {
    MainScene s;
    WriteLevelContent(s.assets, 1, 1,
                      {{"照片", 3.6f, 0.7f}, {"台灯", -2.2f, -0.2f}, {"书本", 0.3f, 0.7f}});
    ASSERT_NE(UIManager::Get<UIGamePanel>()->tutorial, nullptr);
    EXPECT_FALSE(Tutorial().IsRunning());

    Level* first = s.Started();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Tutorial().level.get(), first);
    EXPECT_TRUE(Tutorial().gameObject().activeSelf());
    EXPECT_EQ(Tutorial().ShownGuide(), "照片");
    EXPECT_EQ(GuidesOn(*first), 2u);

    // A replay guides the fresh copy from the start; the old one's guides went with it.
    first->Pause();
    GameMgr::ins->Replay();
    Level* again = GameMgr::ins->curLevel();
    ASSERT_NE(again, first);
    EXPECT_EQ(Tutorial().level.get(), again);
    EXPECT_EQ(Tutorial().ShownGuide(), "照片");
    EXPECT_EQ(Tutorial().tutorialViewDic.size(), 2u);

    GameMgr::ins->StartLevel(1, 2);
    s.Run(2);
    Level* second = GameMgr::ins->curLevel();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->levelId, 2);
    EXPECT_FALSE(Tutorial().IsRunning());
    EXPECT_FALSE(Tutorial().gameObject().activeSelf());
    EXPECT_EQ(GuidesOn(*second), 0u);
}

}  // namespace
}  // namespace qw::game::test
