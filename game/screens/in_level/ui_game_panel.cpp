#include "game/screens/in_level/ui_game_panel.hpp"

#include "engine/ui/button.hpp"
#include "game/screens/pause/ui_pause_panel.hpp"
#include "game/screens/ui_manager.hpp"

namespace qw::game {

void UIGamePanel::OnFirstFrame() {
    if (buttonHint) buttonHint->onClick.Add(this, &UIGamePanel::ButtonHintOnClick);
    if (buttonPause) buttonPause->onClick.Add(this, &UIGamePanel::ButtonPauseOnClick);
}

void UIGamePanel::ButtonHintOnClick() {
    if (!level.exists || !level.exists()) return;
    if (!level.canHint()) return;
    if (level.chapterId() == 1 && level.levelId() == 1) {
        level.hint(kTutorialHintPicture);
        return;
    }
    level.hint(kAnyHintPicture);
}

void UIGamePanel::ButtonPauseOnClick() {
    if (UIPausePanel* pause = UIManager::Get<UIPausePanel>()) pause->Show();
}

}  // namespace qw::game
