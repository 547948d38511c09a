/*
 * Builds the common frame of a one-button dialog and returns its root, title and button, so that
 * the caller can attach the click handler, change the title and show it. The dim is made first and
 * so lies beneath the panel.
 */
#include "game/screens/dialog_layout.hpp"

#include <utility>

#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/effects/sound_hooks.hpp"
#include "game/widgets/widgets.hpp"

namespace qw::game {

namespace {

constexpr Color kDim{0, 0, 0, 0.6f};
constexpr Vec2 kPanelSize{920, 660};
constexpr Vec2 kTitleSize{760, 160};
constexpr Vec2 kTitlePosition{0, -90};  // from the panel's top edge
constexpr Vec2 kButtonSize{460, 150};
constexpr Vec2 kButtonPosition{0, 90};  // from the panel's bottom edge

}  // namespace

DialogLayout BuildDialog(GameObject& parent, std::string name, std::string title,
                         std::string buttonLabel) {
    DialogLayout layout;
    layout.root = Filling(parent, std::move(name), false);

    // Over the whole screen: dims the level and keeps taps from it.
    WindowFilling(*layout.root, "dim")->AddComponent<Image>()->color = kDim;

    GameObject* panel = PlacedBox(*layout.root, "panel", {0.5f, 0.5f}, {0, 0}, kPanelSize);
    AddImage(*panel, "ui/panel", Image::Type::Sliced);

    // Anchors are fractions of the panel: {0.5, 1} is the middle of its top edge and {0.5, 0} that
    // of its bottom edge. With y up, -90 moves the title down into the panel and 90 moves the
    // button up into it.
    GameObject* titleBox = PlacedBox(*panel, "title", {0.5f, 1}, kTitlePosition, kTitleSize);
    layout.title = Label(*Filling(*titleBox, "label"), std::move(title), 72, kInk);

    GameObject* button = PlacedBox(*panel, "button", {0.5f, 0}, kButtonPosition, kButtonSize);
    AddImage(*button, "ui/button_green", Image::Type::Sliced);
    layout.button = WithClickSound(button->AddComponent<Button>());
    Label(*Filling(*button, "label"), std::move(buttonLabel), 60, Color::White());
    return layout;
}

}  // namespace qw::game
