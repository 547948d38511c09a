/*
 * Builds the tree of screens under a single UIManager object and returns that registry. Some
 * screens have their own builder, while the rest get a bare full-screen object carrying only their
 * panel component. Nothing the builders return is kept here; other code finds a screen through
 * UIManager::Get by its panel type.
 */
#include "game/scene/screen_registry.hpp"

#include "engine/core/game_object.hpp"
#include "game/scene/screen_cloud.hpp"
#include "game/scene/screen_comic.hpp"
#include "game/scene/screen_complete_level.hpp"
#include "game/scene/screen_times_up.hpp"
#include "game/scene/screen_widgets.hpp"
#include "game/screens/ui_ad_loading_panel.hpp"
#include "game/screens/ui_chapter_list_panel.hpp"
#include "game/screens/ui_level_list_panel.hpp"
#include "game/screens/ui_live_lost_panel.hpp"
#include "game/screens/ui_live_reward_panel.hpp"
#include "game/screens/ui_manager.hpp"
#include "game/screens/ui_pause_panel.hpp"
#include "game/screens/ui_quit_panel.hpp"
#include "game/screens/ui_rate_us_panel.hpp"
#include "game/screens/ui_shop_panel.hpp"

namespace qw::game {

namespace {

// A screen whose layout is still to come: its object, hidden, filling the screen.
template <class T>
void AddScreen(GameObject& root, const char* name) {
    // The false leaves the new object switched off, so the screen stays out of sight until
    // something activates it.
    FullScreenBox(root, name, false)->AddComponent<T>();
}

}  // namespace

UIManager* BuildScreens(GameObject& canvasRoot, const ScreenBuildOptions& options) {
    // Built inactive and switched on at the end, so the hooks see the finished tree.
    GameObject* root = FullScreenBox(canvasRoot, "UIManager", false);
    auto* registry = root->AddComponent<UIManager>();

    BuildGameScreen(*root, options.buildHintButton, options.level);
    BuildCompleteLevelScreen(*root);
    BuildTimesUpScreen(*root);
    AddScreen<UIChapterListPanel>(*root, "UIChapterListPanel");
    AddScreen<UILevelListPanel>(*root, "UILevelListPanel");
    AddScreen<UIPausePanel>(*root, "UIPausePanel");
    AddScreen<UIQuitPanel>(*root, "UIQuitPanel");
    AddScreen<UILiveLostPanel>(*root, "UILiveLostPanel");
    AddScreen<UILiveRewardPanel>(*root, "UILiveRewardPanel");
    AddScreen<UIShopPanel>(*root, "UIShopPanel");
    AddScreen<UIRateUsPanel>(*root, "UIRateUsPanel");
    AddScreen<UIAdLoadingPanel>(*root, "UIAdLoadingPanel");
    BuildComicScreen(*root);
    BuildCloudScreen(*root);

    // Only the root's own switch changes. A screen built switched off keeps that state and stays
    // hidden even though its parent is now active.
    root->SetActive(true);
    return registry;
}

}  // namespace qw::game
