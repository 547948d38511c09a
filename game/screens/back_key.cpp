/*
 * Sends one back press to at most one screen. The screens are tested in a fixed order, quit,
 * pause, then chapter list, and the first one shown takes the press, so those behind it and the
 * level do not react.
 */
#include "game/screens/back_key.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/button.hpp"
#include "game/level/level.hpp"
#include "game/screens/chapter_list/ui_chapter_list_panel.hpp"
#include "game/screens/current_level.hpp"
#include "game/screens/in_level/ui_game_panel.hpp"
#include "game/screens/pause/ui_pause_panel.hpp"
#include "game/screens/quit/ui_quit_panel.hpp"
#include "game/screens/ui_manager.hpp"

namespace qw::game {

void BackKey::OnUpdate() {
    const Input* input = world().service<Input>();
    if (input && input->backPressed()) OnBack();
}

void BackKey::OnBack() {
    if (auto* quit = UIManager::Get<UIQuitPanel>(); quit && quit->IsShown()) {
        quit->ButtonCancelOnClick();
        return;
    }
    if (auto* pause = UIManager::Get<UIPausePanel>(); pause && pause->IsShown()) {
        pause->ButtonPlayOnClick();
        return;
    }
    if (auto* chapters = UIManager::Get<UIChapterListPanel>(); chapters && chapters->IsShown()) {
        // A chapter list without an active back button still swallows the press; the return below
        // keeps it from reaching the game screen.
        if (chapters->buttonBack && chapters->buttonBack->gameObject().activeSelf())
            chapters->ButtonBackOnClick();
        return;
    }
    auto* game = UIManager::Get<UIGamePanel>();
    const Level* level = CurrentLevel();
    // Requires the Playing state, so a level that is already paused or over is not paused again.
    if (game && game->IsShown() && level && level->state == GameState::Playing)
        game->ButtonPauseOnClick();
}

}  // namespace qw::game
