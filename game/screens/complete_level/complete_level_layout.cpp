#include "game/screens/complete_level/complete_level_layout.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "game/screens/complete_level/ui_complete_level_panel.hpp"
#include "game/screens/dialog_layout.hpp"

namespace qw::game {

UICompleteLevelPanel* BuildCompleteLevelScreen(GameObject& parent) {
    DialogLayout layout = BuildDialog(parent, "UICompleteLevelPanel", "LEVEL COMPLETE", "NEXT");
    layout.button->gameObject().SetName("buttonNext");
    auto* panel = layout.root->AddComponent<UICompleteLevelPanel>();
    panel->buttonNext = layout.button;
    return panel;
}

}  // namespace qw::game
