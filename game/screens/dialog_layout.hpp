#pragma once
// A dialog screen's layout: the level dimmed behind a wooden panel with a title and one
// button.
#include <string>

namespace qw {
class Button;
class GameObject;
class Text;
}  // namespace qw

namespace qw::game {

struct DialogLayout {
    GameObject* root = nullptr;  // the screen's object, hidden
    Text* title = nullptr;
    Button* button = nullptr;
};

// The dialog as the last child of parent, hidden.
DialogLayout BuildDialog(GameObject& parent, std::string name, std::string title,
                         std::string buttonLabel);

}  // namespace qw::game
