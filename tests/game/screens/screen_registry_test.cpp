// The screens as the registry builds them: one object of every screen class, in draw order,
// with the initial visibility of the main scene; the in-level screen's buttons.
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/ui/button.hpp"
#include "game/level/level.hpp"
#include "game/screens/ad_loading/ui_ad_loading_panel.hpp"
#include "game/screens/chapter_list/ui_chapter_list_panel.hpp"
#include "game/screens/cloud/ui_cloud_panel.hpp"
#include "game/screens/comic/ui_comic_panel.hpp"
#include "game/screens/complete_level/ui_complete_level_panel.hpp"
#include "game/screens/in_level/ui_game_panel.hpp"
#include "game/screens/level_list/ui_level_list_panel.hpp"
#include "game/screens/lives/ui_live_lost_panel.hpp"
#include "game/screens/lives/ui_live_reward_panel.hpp"
#include "game/screens/pause/ui_pause_panel.hpp"
#include "game/screens/quit/ui_quit_panel.hpp"
#include "game/screens/rate_us/ui_rate_us_panel.hpp"
#include "game/screens/screen_registry.hpp"
#include "game/screens/shop/ui_shop_panel.hpp"
#include "game/screens/times_up/ui_times_up_panel.hpp"
#include "game/screens/ui_manager.hpp"
#include "tests/game/screens/screen_scene.hpp"

namespace qw::game::test {
namespace {

// Builds the screens in a scene of its own and runs one frame. The scene is a member, so the
// registry and the panels found through it last as long as this object does.
struct Screens {
    explicit Screens(ScreenBuildOptions options = {}) {
        scene.ui().AddChild("level");  // stands where the level is built, under the screens
        registry = BuildScreens(scene.ui(), options);
        scene.world.Step(kFrame);
    }
    ScreenScene scene;
    UIManager* registry = nullptr;
};

// Checks that the registry holds one T, that the static lookup returns that same object, and that
// its visibility is as expected. A failed assertion leaves only this helper, so the calling test
// goes on to the next screen class.
template <class T>
void ExpectExactlyOne(const UIManager& registry, bool shown) {
    // The argument true takes in inactive objects as well; without it the hidden screens would not
    // be found.
    const auto found = registry.gameObject().GetComponentsInChildren<T>(true);
    // Must hold before found[0] is read below, since an empty result has no first element.
    ASSERT_EQ(found.size(), 1u) << typeid(T).name();
    EXPECT_EQ(UIManager::Get<T>(), found[0]);
    EXPECT_EQ(found[0]->IsShown(), shown) << typeid(T).name();
}

TEST(ScreenRegistry, HoldsEveryScreenOnceAllHiddenButTheInLevelScreen) {
    Screens s;
    // The lookup by type names no registry, so the shared instance must first be shown to be the
    // one built here.
    ASSERT_EQ(UIManager::ins, s.registry);
    ExpectExactlyOne<UIGamePanel>(*s.registry, true);
    ExpectExactlyOne<UICompleteLevelPanel>(*s.registry, false);
    ExpectExactlyOne<UIChapterListPanel>(*s.registry, false);
    ExpectExactlyOne<UILevelListPanel>(*s.registry, false);
    ExpectExactlyOne<UITimesUpPanel>(*s.registry, false);
    ExpectExactlyOne<UILiveLostPanel>(*s.registry, false);
    ExpectExactlyOne<UILiveRewardPanel>(*s.registry, false);
    ExpectExactlyOne<UIShopPanel>(*s.registry, false);
    ExpectExactlyOne<UIPausePanel>(*s.registry, false);
    ExpectExactlyOne<UIQuitPanel>(*s.registry, false);
    ExpectExactlyOne<UIRateUsPanel>(*s.registry, false);
    ExpectExactlyOne<UICloudPanel>(*s.registry, false);
    ExpectExactlyOne<UIComicPanel>(*s.registry, false);
    ExpectExactlyOne<UIAdLoadingPanel>(*s.registry, false);
}

TEST(ScreenRegistry, DrawsTheInLevelScreenOverTheLevelAndTheCloudOverTheComicOverAll) {
    Screens s;
    GameObject& root = s.registry->gameObject();
    EXPECT_EQ(root.parent(), &s.scene.ui());
    // Siblings are drawn in order, later ones on top. The "level" object was added before the
    // registry, so the registry has to be the last child to cover it.
    EXPECT_EQ(root.siblingIndex(), s.scene.ui().childCount() - 1) << "over the level";
    const std::size_t n = root.childCount();
    // The indexes are unsigned, so n - 2 would wrap round with fewer than two children. With three
    // or more, the first, the last but one and the last are also different objects.
    ASSERT_GE(n, 3u);
    // The in-level screen comes first and so lies under the other screens, while the last two
    // places put the comic, and the cloud above it, over the rest.
    EXPECT_NE(root.child(0)->GetComponent<UIGamePanel>(), nullptr);
    EXPECT_NE(root.child(n - 2)->GetComponent<UIComicPanel>(), nullptr);
    EXPECT_NE(root.child(n - 1)->GetComponent<UICloudPanel>(), nullptr);
}

TEST(InLevelScreen, TheHintButtonComesFromTheLevelsBuilderInTheScreensCorner) {
    // Declared before the scene because the builder, which writes to it by reference, runs while
    // Screens is being constructed.
    GameObject* builtUnder = nullptr;
    ScreenBuildOptions options;
    options.buildHintButton = [&](GameObject& parent) {
        builtUnder = &parent;
        // The builder returns nothing, so the button has to be picked up from under the parent it
        // was given. The checks below confirm that buttonHint is the one made here.
        parent.AddChild("HintButon")->AddComponent<Button>();
    };
    Screens s(options);
    auto* panel = UIManager::Get<UIGamePanel>();
    ASSERT_NE(builtUnder, nullptr);
    EXPECT_TRUE(builtUnder->IsDescendantOf(&panel->gameObject()));
    // Stops the test before the pointer is followed here and in the last line.
    ASSERT_NE(panel->buttonHint, nullptr);
    EXPECT_EQ(panel->buttonHint->gameObject().parent(), builtUnder);
    EXPECT_FALSE(panel->level) << "no level until the game manager loads one";
    panel->buttonHint->onClick.Raise();  // and without one the button does nothing
}

TEST(InLevelScreen, AHintBuilderThatMakesNoButtonIsReported) {
    ScreenBuildOptions options;
    // Makes a child, but one without a Button, so there is an object under the parent and still
    // nothing to bind.
    options.buildHintButton = [](GameObject& parent) { parent.AddChild("nothing"); };
    Screens s(options);
    EXPECT_EQ(UIManager::Get<UIGamePanel>()->buttonHint, nullptr);
    // The error names the place in the hierarchy where the button was expected. Building still
    // runs to its end: the panel can be looked up, with a null buttonHint.
    EXPECT_TRUE(s.scene.log.HasError("UIManager/UIGamePanel/hint"));
}

TEST(InLevelScreen, PauseOpensThePauseScreen) {
    Screens s;
    // Raised directly, with no tap through the event system. No level has been given to the
    // in-level screen here, so this also shows that the pause screen opens without one.
    UIManager::Get<UIGamePanel>()->buttonPause->onClick.Raise();
    EXPECT_TRUE(UIManager::Get<UIPausePanel>()->IsShown());
}

}  // namespace
}  // namespace qw::game::test
