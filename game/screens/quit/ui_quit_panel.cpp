/*
 * Answers the quit confirmation: close and cancel share one path that resumes a paused level,
 * while quit leaves the level as it is and hands over to the lives-lost screen.
 */
#include "game/screens/quit/ui_quit_panel.hpp"

#include "engine/core/assert.hpp"
#include "engine/ui/button.hpp"
#include "game/level/level.hpp"
#include "game/screens/current_level.hpp"
#include "game/screens/lives/ui_live_lost_panel.hpp"
#include "game/screens/ui_manager.hpp"

namespace qw::game {

void UIQuitPanel::OnFirstFrame() {
    QW_ASSERT(buttonClose && buttonCancel && buttonQuit, "the quit screen lacks a button");
    buttonClose->onClick.Add(this, &UIQuitPanel::ButtonCloseOnClick);
    buttonCancel->onClick.Add(this, &UIQuitPanel::ButtonCancelOnClick);
    buttonQuit->onClick.Add(this, &UIQuitPanel::ButtonQuitOnClick);
}

void UIQuitPanel::ButtonCloseOnClick() {
    ButtonCancelOnClick();
}

void UIQuitPanel::ButtonCancelOnClick() {
    if (!IsShown()) return;  // a second tap in the frame that closed the screen
    Hide();
    if (Level* level = CurrentLevel(); level && level->state == GameState::Pause) level->Resume();
}

void UIQuitPanel::ButtonQuitOnClick() {
    // Each handler hides the screen first, so when two buttons are tapped together only the first
    // one acts.
    if (!IsShown()) return;
    Hide();
    UIManager::Get<UILiveLostPanel>()->Show();
}

}  // namespace qw::game
