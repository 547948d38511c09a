/*
 * Turns the shared dialog into the level-complete screen: the panel component goes on the dialog's
 * root and receives the dialog's button, renamed, as its buttonNext.
 */
#include "game/scene/screen_complete_level.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "game/scene/screen_dialog.hpp"
#include "game/screens/ui_complete_level_panel.hpp"

namespace qw::game {

UICompleteLevelPanel* BuildCompleteLevelScreen(GameObject& parent) {
    DialogLayout layout = BuildDialog(parent, "UICompleteLevelPanel", "LEVEL COMPLETE", "NEXT");
    layout.button->gameObject().SetName("buttonNext");
    auto* panel = layout.root->AddComponent<UICompleteLevelPanel>();
    panel->buttonNext = layout.button;
    return panel;
}

}  // namespace qw::game
