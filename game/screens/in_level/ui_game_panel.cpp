#include "game/screens/in_level/ui_game_panel.hpp"

#include "engine/ui/button.hpp"
#include "game/level/level.hpp"
#include "game/screens/pause/ui_pause_panel.hpp"
#include "game/screens/ui_manager.hpp"

namespace qw::game {

void UIGamePanel::OnFirstFrame() {
    if (buttonHint) buttonHint->onClick.Add(this, &UIGamePanel::ButtonHintOnClick);
    if (buttonPause) buttonPause->onClick.Add(this, &UIGamePanel::ButtonPauseOnClick);
}

void UIGamePanel::ButtonHintOnClick() {
    Level* current = level.get();
    if (!current || !current->CanHint()) return;
    if (current->chapterId == 1 && current->levelId == 1) {
        current->Hint(kTutorialHintPicture);
        return;
    }
    current->Hint(kAnyHintPicture);
}

void UIGamePanel::ButtonPauseOnClick() {
    if (UIPausePanel* pause = UIManager::Get<UIPausePanel>()) pause->Show();
}

}  // namespace qw::game
