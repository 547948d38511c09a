/*
 * Takes a life whenever the screen is shown, then leads either back into the level or out to the
 * level list. Both buttons act only while the panel is shown, and a replay without lives is turned
 * into leaving.
 */
#include "game/screens/lives/ui_live_lost_panel.hpp"

#include "engine/core/assert.hpp"
#include "engine/ui/button.hpp"
#include "game/ads/ad_item_interstitial.hpp"
#include "game/ads/ad_manager.hpp"
#include "game/app/game_mgr.hpp"
#include "game/player/player_live_data.hpp"
#include "game/screens/in_level/ui_game_panel.hpp"
#include "game/screens/level_list/ui_level_list_panel.hpp"
#include "game/screens/lives/live_lost_ani.hpp"
#include "game/screens/lives/ui_live_reward_panel.hpp"
#include "game/screens/ui_manager.hpp"

namespace qw::game {

void UILiveLostPanel::OnFirstFrame() {
    QW_ASSERT(buttonReplay, "the lives-lost screen has no replay button");
    if (buttonClose) buttonClose->onClick.Add(this, &UILiveLostPanel::ButtonCloseOnClick);
    buttonReplay->onClick.Add(this, &UILiveLostPanel::ButtonReplayOnClick);
}

void UILiveLostPanel::OnShow() {
    QW_ASSERT(PlayerLiveData::ins && liveLostAni,
              "the lives-lost screen needs the lives keeper and its number animation");
    // The life must go before the number is read: from 5 lives, live is then 4, and SetLive shows
    // 4 as new and 5 as old.
    PlayerLiveData::ins->MinusLive();
    liveLostAni->SetLive(PlayerLiveData::ins->live);
}

void UILiveLostPanel::ButtonCloseOnClick() {
    if (!IsShown()) return;  // a second tap in the frame that left
    Hide();
    UIManager::Get<UIGamePanel>()->Hide();
    UIManager::Get<UILevelListPanel>()->Show();
    // Shown after the level list, so that the refill offer comes up last of the two.
    if (PlayerLiveData::ins->live <= 0) UIManager::Get<UILiveRewardPanel>()->Show();
    if (AdItemInterstitial* interstitial = AdManager::GetInterstitial(AdManager::InterstitialId))
        interstitial->Show(this);
}

void UILiveLostPanel::ButtonReplayOnClick() {
    if (!IsShown()) return;
    // Tested before Hide, because ButtonCloseOnClick returns at once when the panel is no longer
    // shown.
    if (PlayerLiveData::ins->live <= 0) {
        // No life to play with: off to the level list, with the refill offer over it.
        ButtonCloseOnClick();
        return;
    }
    Hide();
    GameMgr::ins->Replay();
}

}  // namespace qw::game
