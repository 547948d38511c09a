#pragma once
// The layout the offer dialogs share (time's up, lives lost, lives refill, shop): the screen
// beneath dimmed, a wooden panel in the middle with a red title ribbon across its top edge,
// and optionally a round close button on its top-right corner. The panel pops in each time the
// screen is shown (the screen object's default animation, which ends with the "OnAniEnd"
// event for the components on the screen's object).
#include <string>

#include "engine/core/math.hpp"

namespace qw {
class Animator;
class Button;
class GameObject;
class Text;
}  // namespace qw

namespace qw::game {

struct RibbonDialog {
    GameObject* root = nullptr;   // the screen's object, hidden
    GameObject* panel = nullptr;  // the panel: lay the content out on it
    Text* title = nullptr;
    Button* close = nullptr;      // when asked for
    Animator* opening = nullptr;  // on root
};

inline constexpr float kDialogOpeningSeconds = 0.4f;

RibbonDialog BuildRibbonDialog(GameObject& parent, std::string name, std::string title,
                               Vec2 panelSize, bool withClose);

}  // namespace qw::game
