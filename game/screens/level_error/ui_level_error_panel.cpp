/*
 * Fills in the message and button label for one damaged level, and passes a tap on the button to
 * the callback given for that showing.
 */
#include "game/screens/level_error/ui_level_error_panel.hpp"

#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"

namespace qw::game {

std::string UILevelErrorPanel::InfoText(int chapterId, int levelId) {
    return "Level " + std::to_string(chapterId) + "-" + std::to_string(levelId) +
           " cannot be played:\nits files are damaged.\nYour progress is kept.";
}

void UILevelErrorPanel::OnCreate() {
    if (buttonNext) {
        buttonNext->onClick.Add(this, [this] {
            // Hides first, so the callback runs with this screen already closed and may open
            // another.
            Hide();
            onNext();
        });
    }
}

void UILevelErrorPanel::ShowFor(int chapterId, int levelId, std::string buttonLabel,
                                const Object* owner, std::function<void()> onNextLevel) {
    if (textInfo) textInfo->text = InfoText(chapterId, levelId);
    if (textNext) textNext->text = std::move(buttonLabel);
    // Replaced on each showing and before Show, so a tap cannot run the callback of an earlier
    // level.
    onNext = WeakCallback<>(owner, std::move(onNextLevel));
    Show();
}

}  // namespace qw::game
