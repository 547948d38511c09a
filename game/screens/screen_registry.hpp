#pragma once
// The screen registry's part of the main scene: the UIManager object and every screen below
// it, in draw order from the bottom: the in-level screen (over the level, which is built
// under the canvas before the screens), the dialogs and lists, the ad loading screen, the
// comic, and the cloud transition over everything. Every screen starts hidden except the
// in-level screen, which the game manager hides when it starts.
#include "game/screens/in_level/in_level_layout.hpp"

namespace qw {
class GameObject;
}

namespace qw::game {

class UIManager;

struct ScreenBuildOptions {
    // Builds the level's hint button in the in-level screen; empty: a plain hint button.
    HintButtonBuilder buildHintButton;
};

// Makes the registry as the last child of canvasRoot and returns it.
UIManager* BuildScreens(GameObject& canvasRoot, const ScreenBuildOptions& options);

}  // namespace qw::game
