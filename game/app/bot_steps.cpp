/*
 * Brings a bot to a playable level through the game's own screens. The two polling checks also
 * press the button that clears what they find in the way, so RunUntil can call them frame after
 * frame until nothing is left. StartLevelAndWait uses them first to settle the game and then to
 * wait for the requested level.
 */
#include "game/app/bot_steps.hpp"

#include "engine/core/game_object.hpp"
#include "game/app/game_mgr.hpp"
#include "game/level/level.hpp"
#include "game/screens/cloud/ui_cloud_panel.hpp"
#include "game/screens/comic/ui_comic_panel.hpp"
#include "game/screens/complete_level/ui_complete_level_panel.hpp"
#include "game/screens/times_up/ui_times_up_panel.hpp"
#include "game/screens/ui_manager.hpp"
#include "sdk/ads/house/house_ad_layer.hpp"

namespace qw::game {

Level* LiveLevel() {
    return GameMgr::ins ? GameMgr::ins->curLevel() : nullptr;
}

bool StartSequenceDone() {
    auto* cloud = UIManager::Get<UICloudPanel>();
    auto* comic = UIManager::Get<UIComicPanel>();
    if (cloud && cloud->IsShown()) return false;
    if (comic && comic->IsShown()) {
        comic->ButtonSkipOnClick();
        // Still false after the skip: only a later call that finds the comic gone lets the caller
        // go on.
        return false;
    }
    return true;
}

bool NoAdOnScreen(const World& world) {
    const GameObject* obj = world.Find("AdLayer");
    auto* layer = obj ? obj->GetComponent<sdk::HouseAdLayer>() : nullptr;
    if (!layer || !layer->IsPresenting()) return true;
    if (layer->canClose()) layer->OnCloseClicked();
    return false;
}

std::string LevelName(int chapter, int level) {
    return "chapter " + std::to_string(chapter) + " level " + std::to_string(level);
}

std::string StartLevelAndWait(AutomationContext& ctx, int chapter, int level) {
    const std::string name = LevelName(chapter, level);
    if (auto* complete = UIManager::Get<UICompleteLevelPanel>()) complete->Hide();
    if (auto* timesUp = UIManager::Get<UITimesUpPanel>()) timesUp->Hide();
    if (!RunUntil(ctx, 60, [&] { return NoAdOnScreen(ctx.world()) && StartSequenceDone(); }))
        return "the game did not settle before " + name;
    // The level the game opened into is played as it is, not started a second time.
    if (const Level* l = LiveLevel(); l && l->chapterId == chapter && l->levelId == level &&
                                      l->state == GameState::Playing && l->findList.empty())
        return {};
    GameMgr::ins->StartLevel(chapter, level);
    const bool started = RunUntil(ctx, 60, [&] {
        // StartLevel only sets the clouds and comic going, and the old level stays live until both
        // are over. Waiting for them first keeps an old level with the same ids from passing as
        // the new one.
        if (!StartSequenceDone()) return false;
        Level* l = LiveLevel();
        return l && l->chapterId == chapter && l->levelId == level &&
               l->state == GameState::Playing;
    });
    return started ? std::string() : name + " did not start";
}

}  // namespace qw::game
