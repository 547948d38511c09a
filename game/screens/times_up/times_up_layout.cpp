#include "game/screens/times_up/times_up_layout.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "game/screens/dialog_layout.hpp"
#include "game/screens/times_up/ui_times_up_panel.hpp"

namespace qw::game {

UITimesUpPanel* BuildTimesUpScreen(GameObject& parent) {
    DialogLayout layout = BuildDialog(parent, "UITimesUpPanel", "TIME'S UP", "GIVE UP");
    layout.button->gameObject().SetName("buttonClose");
    auto* panel = layout.root->AddComponent<UITimesUpPanel>();
    panel->buttonClose = layout.button;
    return panel;
}

}  // namespace qw::game
