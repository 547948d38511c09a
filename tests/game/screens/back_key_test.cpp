// The back key (Esc on a desktop): it pauses a level in play, resumes from the pause screen,
// plays on from the quit confirmation, goes back from the chapter list, and does nothing where
// nothing is to be left; the game never quits on it.
#include "game/screens/back_key.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "game/screens/chapter_list/ui_chapter_list_panel.hpp"
#include "game/screens/level_list/ui_level_list_panel.hpp"
#include "game/screens/pause/ui_pause_panel.hpp"
#include "game/screens/quit/ui_quit_panel.hpp"
#include "tests/game/screens/nav_scene.hpp"

namespace qw::game::test {
namespace {

void Back(NavScene& s) {
    s.Frame([](Input& in) { in.BackPressed(); });
}

TEST(BackKeyTest, PausesResumesAndLeavesDialogsTheWayTheirButtonsDo) {
    struct Case {
        const char* what;
        std::function<void(NavScene&)> before;
        bool pauseShown;
        GameState state;
    } cases[] = {
        {"in play: pauses", [](NavScene&) {}, true, GameState::Pause},
        {"on the pause screen: resumes", [](NavScene& s) { s.Screen<UIPausePanel>().Show(); },
         false, GameState::Playing},
        {"on the quit screen: plays on",
         [](NavScene& s) {
             s.level->Pause();
             s.Screen<UIQuitPanel>().Show();
         },
         false, GameState::Playing},
        {"a level that is over: nothing", [](NavScene& s) { s.level->state = GameState::Stop; },
         false, GameState::Stop},
        {"the level list over a paused level: nothing",
         [](NavScene& s) {
             s.level->Pause();
             s.Screen<UILevelListPanel>().Show();
         },
         false, GameState::Pause},
    };
    for (const Case& c : cases) {
        NavScene s;
        c.before(s);
        s.Frame();
        Back(s);
        EXPECT_EQ(s.Shown<UIPausePanel>(), c.pauseShown) << c.what;
        EXPECT_FALSE(s.Shown<UIQuitPanel>()) << c.what;
        EXPECT_EQ(s.level->state, c.state) << c.what;
    }
}

TEST(BackKeyTest, GoesBackFromAChapterListThatOffersItOnly) {
    for (bool canBack : {true, false}) {
        NavScene s;
        s.Screen<UILevelListPanel>().Show();
        s.Screen<UIChapterListPanel>().Show(canBack);
        s.Frame();
        Back(s);
        EXPECT_EQ(s.Shown<UIChapterListPanel>(), !canBack) << canBack;
        EXPECT_TRUE(s.Shown<UILevelListPanel>());
    }
}

}  // namespace
}  // namespace qw::game::test
