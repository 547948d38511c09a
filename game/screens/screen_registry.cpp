/*
 * Builds the tree of screens under one inactive object, then activates that object and hands back
 * its registry. Each builder appends its screen as the last child, so the order of the calls
 * decides which screen covers which. The screens later reach one another through the registry by
 * type, not through pointers passed along here.
 */
#include "game/screens/screen_registry.hpp"

#include "engine/core/game_object.hpp"
#include "game/screens/ad_loading/ad_loading_layout.hpp"
#include "game/screens/back_key.hpp"
#include "game/screens/chapter_list/chapter_list_layout.hpp"
#include "game/screens/cloud/cloud_layout.hpp"
#include "game/screens/comic/comic_layout.hpp"
#include "game/screens/complete_level/complete_level_layout.hpp"
#include "game/screens/level_error/level_error_layout.hpp"
#include "game/screens/level_list/level_list_layout.hpp"
#include "game/screens/lives/live_lost_layout.hpp"
#include "game/screens/lives/live_reward_layout.hpp"
#include "game/screens/pause/pause_layout.hpp"
#include "game/screens/quit/quit_layout.hpp"
#include "game/screens/rate_us/rate_us_layout.hpp"
#include "game/screens/shop/shop_layout.hpp"
#include "game/screens/times_up/times_up_layout.hpp"
#include "game/screens/ui_manager.hpp"
#include "game/widgets/widgets.hpp"

namespace qw::game {

UIManager* BuildScreens(GameObject& canvasRoot, const ScreenBuildOptions& options) {
    // Built inactive and switched on at the end, so the hooks see the finished tree.
    GameObject* root = Filling(canvasRoot, "UIManager", false);
    // UIManager::Get returns null until this component's OnCreate has run, which waits for the
    // activation at the end. The builders below therefore work from their parameters and cannot
    // look up other screens.
    auto* registry = root->AddComponent<UIManager>();
    root->AddComponent<BackKey>();

    // Goes first so that it lies at the bottom; the shop, for example, is built after the
    // time's-up screen and covers it when both are on.
    BuildGameScreen(*root, options.buildHintButton);
    BuildCompleteLevelScreen(*root);
    BuildTimesUpScreen(*root);
    BuildLevelErrorScreen(*root);
    BuildLevelListScreen(*root);
    BuildChapterListScreen(*root);  // opened over the level list
    BuildPauseScreen(*root);
    BuildQuitScreen(*root);
    BuildLiveLostScreen(*root);
    BuildLiveRewardScreen(*root);
    BuildShopScreen(*root);
    BuildRateUsScreen(*root);  // over the level-complete and pause screens
    BuildAdLoadingScreen(*root);
    BuildComicScreen(*root);
    BuildCloudScreen(*root);

    // Screens whose own active flag is off stay hidden when the root goes on.
    root->SetActive(true);
    return registry;
}

}  // namespace qw::game
