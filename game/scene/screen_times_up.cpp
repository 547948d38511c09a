/*
 * Turns the shared dialog into the time's-up screen: the panel component goes on the dialog's
 * root, and the "GIVE UP" button is handed to it as buttonClose.
 */
#include "game/scene/screen_times_up.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "game/scene/screen_dialog.hpp"
#include "game/screens/ui_times_up_panel.hpp"

namespace qw::game {

UITimesUpPanel* BuildTimesUpScreen(GameObject& parent) {
    DialogLayout layout = BuildDialog(parent, "UITimesUpPanel", "TIME'S UP", "GIVE UP");
    layout.button->gameObject().SetName("buttonClose");
    auto* panel = layout.root->AddComponent<UITimesUpPanel>();
    panel->buttonClose = layout.button;
    return panel;
}

}  // namespace qw::game
