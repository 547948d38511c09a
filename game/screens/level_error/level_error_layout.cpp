/*
 * Turns the common dialog into the screen for an unplayable level: the panel component goes on the
 * dialog's root, takes over its button and label, and gets an extra text box for the explanation.
 */
#include "game/screens/level_error/level_error_layout.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "game/screens/dialog_layout.hpp"
#include "game/screens/level_error/ui_level_error_panel.hpp"
#include "game/widgets/widgets.hpp"

namespace qw::game {

namespace {

// Between the title and the button.
constexpr Vec2 kInfoSize{760, 240};
constexpr Vec2 kInfoPosition{0, 12};  // from the panel's centre

}  // namespace

UILevelErrorPanel* BuildLevelErrorScreen(GameObject& parent) {
    DialogLayout layout = BuildDialog(parent, "UILevelErrorPanel", "SORRY!", "NEXT LEVEL");
    // The dialog's button becomes the way on, so it is renamed to match the panel's field.
    layout.button->gameObject().SetName("buttonNext");
    auto* panel = layout.root->AddComponent<UILevelErrorPanel>();
    panel->buttonNext = layout.button;
    panel->textNext = layout.button->gameObject().GetComponentInChildren<Text>(true);
    // The info box belongs on the dialog body, reached as the title's grandparent; this depends on
    // how BuildDialog nests the title.
    GameObject* dialog = layout.title->gameObject().parent()->parent();
    GameObject* info = PlacedBox(*dialog, "info", {0.5f, 0.5f}, kInfoPosition, kInfoSize);
    // Level 1-1 only fills the label until ShowFor writes the real numbers.
    panel->textInfo = Label(*info, UILevelErrorPanel::InfoText(1, 1), 44, kInk);
    panel->textInfo->horizontalOverflow = HorizontalWrapMode::Wrap;
    return panel;
}

}  // namespace qw::game
