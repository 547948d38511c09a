// Every button of the game sounds when clicked: each carries a ButtonClickSound (a switch
// plays its own sound instead), the list items included.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/button.hpp"
#include "game/effects/audio_manager.hpp"
#include "game/effects/sound_hooks.hpp"
#include "game/screens/chapter_list/ui_chapter_list_panel.hpp"
#include "game/screens/level_list/level_item_view.hpp"
#include "game/screens/level_list/ui_level_list_panel.hpp"
#include "game/screens/pause/ui_switch.hpp"
#include "tests/game/screens/nav_scene.hpp"

namespace qw::game::test {
namespace {

TEST(ClickSounds, EveryButtonOfTheScreensCarriesOne) {
    NavScene s;
    // The lists make their items when they are first shown.
    s.Screen<UILevelListPanel>().Show();
    s.Screen<UIChapterListPanel>().Show(true);
    s.Frame();
    int buttons = 0;
    for (Button* button : s.canvas->gameObject().GetComponentsInChildren<Button>(true)) {
        const GameObject& obj = button->gameObject();
        if (!obj.IsDescendantOf(&UIManager::ins->gameObject())) continue;  // the test's stand-ins
        ++buttons;
        const bool sounds = obj.GetComponent<ButtonClickSound>() || obj.GetComponent<UISwitch>();
        EXPECT_TRUE(sounds) << obj.Path() << " has no ButtonClickSound (WithClickSound)";
    }
    EXPECT_GT(buttons, 30);
}

TEST(ClickSounds, AClickPlaysTheButtonsOwnSoundOrTheDefaultTap) {
    NavScene s;
    AudioManager::ins->clipTap = s.audio.Load("sound/click");
    auto& levels = s.Screen<UILevelListPanel>();
    levels.Show();
    s.Frame();
    s.Click(levels.butonNext);
    ASSERT_FALSE(s.Sounds().empty());
    EXPECT_EQ(s.Sounds().back(), "sound/click");
    s.Click(levels.Items().at(3)->button);  // locked: still a tap to hear
    EXPECT_EQ(s.Sounds().back(), "sound/tap");
}

}  // namespace
}  // namespace qw::game::test
