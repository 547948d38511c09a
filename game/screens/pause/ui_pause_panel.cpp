/*
 * Connects the pause screen's controls to the current level, the saved player settings and the
 * other screens. Showing it pauses a playing level and copies the stored music and sound states
 * into the switches; a switch click writes the new state back. Resume and home hide the screen
 * before anything else, and the level is looked up afresh each time, so having none is tolerated.
 */
#include "game/screens/pause/ui_pause_panel.hpp"

#include <algorithm>
#include <string>

#include "engine/core/assert.hpp"
#include "engine/core/log.hpp"
#include "engine/ui/button.hpp"
#include "game/content/game_data.hpp"
#include "game/content/player_data.hpp"
#include "game/level/level.hpp"
#include "game/screens/current_level.hpp"
#include "game/screens/level_list/ui_level_list_panel.hpp"
#include "game/screens/pause/tap_tap.hpp"
#include "game/screens/pause/ui_switch.hpp"
#include "game/screens/quit/ui_quit_panel.hpp"
#include "game/screens/rate_us/ui_rate_us_panel.hpp"
#include "game/screens/ui_manager.hpp"

namespace qw::game {

void UIPausePanel::OnFirstFrame() {
    QW_ASSERT(buttonPlay && buttonHome && swSound && swMusic && tap,
              "the pause screen lacks a button, a switch or its hidden tap area");
    buttonPlay->onClick.Add(this, &UIPausePanel::ButtonPlayOnClick);
    buttonHome->onClick.Add(this, &UIPausePanel::ButtonHomeOnClick);
    if (buttonRateUS) buttonRateUS->onClick.Add(this, &UIPausePanel::ButtonRateUSOnClick);
    swSound->EventChange.Add(this, &UIPausePanel::SwSound_EventChange);
    swMusic->EventChange.Add(this, &UIPausePanel::SwMusic_EventChange);
    tap->EventTap.Add(this, &UIPausePanel::Tap_EventTap);
}

// SetOn raises no EventChange, so copying the saved states in does not write them back.
void UIPausePanel::OnShow() {
    if (Level* level = CurrentLevel(); level && level->state == GameState::Playing) level->Pause();
    // Before the first frame the switches are not created yet; SetOn only stores the state,
    // which their creation then applies.
    if (swMusic) swMusic->SetOn(PlayerData::Ins().IsMusic());
    if (swSound) swSound->SetOn(PlayerData::Ins().IsSound());
}

void UIPausePanel::ButtonPlayOnClick() {
    if (!IsShown()) return;  // a second tap in the frame that closed the screen
    Hide();
    if (Level* level = CurrentLevel()) level->Play();
}

void UIPausePanel::ButtonHomeOnClick() {
    if (!IsShown()) return;
    Hide();
    Level* level = CurrentLevel();
    // With nothing found, a playTime of exactly 8 still leads straight to the level list; 8.1, or
    // a single find, asks first.
    const bool underWay =
        level && (!level->findList.empty() || level->playTime > kFreeLeaveSeconds);
    if (underWay) {
        UIManager::Get<UIQuitPanel>()->Show();
    } else {
        UIManager::Get<UILevelListPanel>()->Show();
    }
}

void UIPausePanel::ButtonRateUSOnClick() {
    UIManager::Get<UIRateUsPanel>()->Show();
}

void UIPausePanel::SwMusic_EventChange(bool ison) {
    PlayerData::Ins().SetIsMusic(ison);
}

void UIPausePanel::SwSound_EventChange(bool ison) {
    PlayerData::Ins().SetIsSound(ison);
}

void UIPausePanel::Tap_EventTap() {
    PlayerData& player = PlayerData::Ins();
    const int chapters = GameData::Ins && GameData::Ins->Book
                             ? static_cast<int>(GameData::Ins->Book->ChapterList().size())
                             : 1;
    // With 10 chapters and 3 completed this stores 4; with 10 completed, min(11, 10) keeps 10. The
    // inner max stops an empty chapter list from capping the value at 0.
    const int chapter = std::min(player.CompleteChapterId() + 1, std::max(chapters, 1));
    player.SetCompleteChapterId(chapter);
    Log::Info("CompleteChapterId=" + std::to_string(chapter));
    // The resume handler closes the screen and sets the level playing again.
    ButtonPlayOnClick();
}

}  // namespace qw::game
