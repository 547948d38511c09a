/*
 * Builds the quit confirmation on the shared ribbon dialog, adds the UIQuitPanel component to its
 * root and hands it three buttons. They must all be set by the screen's first frame, when the
 * component asserts them and subscribes to their clicks.
 */
#include "game/screens/quit/quit_layout.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "game/effects/sound_hooks.hpp"
#include "game/screens/quit/ui_quit_panel.hpp"
#include "game/screens/ribbon_dialog_layout.hpp"
#include "game/widgets/widgets.hpp"

namespace qw::game {

namespace {

constexpr Vec2 kPanelSize{880, 960};
constexpr Vec2 kHeartSize{300, 300};
constexpr Vec2 kHeartCentre{0, 130};
constexpr Vec2 kWarningCentre{0, -100};
constexpr Vec2 kWarningSize{760, 70};
constexpr Vec2 kButtonSize{360, 150};
// Centres 390 apart with buttons 360 wide leave a gap of 30 between the two.
constexpr float kButtonX = 195;
constexpr float kButtonY = -310;

}  // namespace

UIQuitPanel* BuildQuitScreen(GameObject& parent) {
    RibbonDialog d = BuildRibbonDialog(parent, "UIQuitPanel", "QUIT LEVEL?", kPanelSize, true);
    auto* quit = d.root->AddComponent<UIQuitPanel>();
    // Set because the dialog was built with withClose true; with false it would stay null and fail
    // the panel's assertion.
    quit->buttonClose = d.close;

    GameObject* heart = Child(*d.panel, "heart", kHeartCentre, kHeartSize);
    Decor(*heart, Art(*heart, "ui/heart_big"));
    ShadowedLabel(*Child(*heart, "minus", {0, 8}, kHeartSize), "-1", 120, Color::White());
    Label(*Child(*d.panel, "warning", kWarningCentre, kWarningSize), "Quitting now costs a life!",
          48, kInk);

    quit->buttonQuit =
        WithClickSound(TextButton(*d.panel, "buttonQuit", {0.5f, 0.5f}, {-kButtonX, kButtonY},
                                  kButtonSize, "ui/button_red", "QUIT", 64));
    quit->buttonCancel =
        WithClickSound(TextButton(*d.panel, "buttonCancel", {0.5f, 0.5f}, {kButtonX, kButtonY},
                                  kButtonSize, "ui/button_green", "PLAY ON", 64));
    return quit;
}

}  // namespace qw::game
