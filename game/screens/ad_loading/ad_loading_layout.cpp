/*
 * Assembles the waiting screen from the back forwards: the dimmed backdrop, the panel, the well
 * with badge and magnifier, then the two lines of text and the close button. The panel component
 * is added last and given its button, while all behaviour stays in UIAdLoadingPanel and the two
 * animation components.
 */
#include "game/screens/ad_loading/ad_loading_layout.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/effects/sound_hooks.hpp"
#include "game/effects/ui_anim_magnifier_shake.hpp"
#include "game/effects/ui_anim_text_loading.hpp"
#include "game/screens/ad_loading/ui_ad_loading_panel.hpp"
#include "game/widgets/widgets.hpp"

namespace qw::game {
namespace {

constexpr Color kDim{0, 0, 0, 0.6f};
constexpr Vec2 kPanelSize{900, 820};
constexpr Vec2 kCloseOffset{30, 30};  // the close button overhangs the panel's top-right corner
constexpr Vec2 kWellSize{360, 300};
constexpr Vec2 kWellPosition{0, -120};  // from the panel's top edge
constexpr Vec2 kBadgeSize{150, 150};
constexpr Vec2 kMagnifierSize{170, 170};
constexpr Vec2 kCaptionSize{700, 100};
constexpr Vec2 kCaptionPosition{0, 250};  // from the panel's bottom edge
constexpr Vec2 kNoteSize{760, 90};
constexpr Vec2 kNotePosition{0, 130};

}  // namespace

UIAdLoadingPanel* BuildAdLoadingScreen(GameObject& parent) {
    // Created hidden, so the screen's first frame, which asserts that buttonClose is set, cannot
    // come before the wiring at the end.
    GameObject* root = Filling(parent, "UIAdLoadingPanel", false);
    // Over the whole screen: dims the game and keeps taps from it.
    AddImage(*WindowFilling(*root, "dim"), "ui/pixel")->color = kDim;

    GameObject* panel = PlacedBox(*root, "panel", {0.5f, 0.5f}, {0, 0}, kPanelSize);
    AddImage(*panel, "ui/panel", Image::Type::Sliced);

    GameObject* well = PlacedBox(*panel, "well", {0.5f, 1}, kWellPosition, kWellSize);
    Decor(*well, Art(*well, "ui/panel_inner"))->type = Image::Type::Sliced;
    GameObject* badge = PlacedBox(*well, "badge", {0.5f, 0.5f}, {0, 0}, kBadgeSize);
    Decor(*badge, Art(*badge, "ui/icon_ad"));
    // The magnifier circles the badge, searching.
    GameObject* magnifier = PlacedBox(*well, "magnifier", {0.5f, 0.5f}, {0, 0}, kMagnifierSize);
    Decor(*magnifier, Art(*magnifier, "ui/magnifier"));
    // The radii fit the well: sideways 70 plus half the magnifier's 170 reaches 155 of the 180
    // available, and vertically 45 + 10 + 85 reaches 140 of 150.
    auto* search = magnifier->AddComponent<MagnifierShakeAni>();
    search->radiusX = 70;
    search->radiusY = 45;
    search->offsetY = 10;

    GameObject* caption = PlacedBox(*panel, "caption", {0.5f, 0}, kCaptionPosition, kCaptionSize);
    Label(*caption, "Loading ", 72, kInk);
    // Sits on the same object as the label and is added after it, so the text already exists when
    // the animation starts.
    caption->AddComponent<TextLoadingAni>();
    GameObject* note = PlacedBox(*panel, "note", {0.5f, 0}, kNotePosition, kNoteSize);
    Label(*note, "Finding a video for you", 46, kWoodDark);

    auto* screen = root->AddComponent<UIAdLoadingPanel>();
    // Only the click sound is attached here; the panel adds its own handler to onClick on its
    // first frame.
    screen->buttonClose = WithClickSound(RoundIconButton(
        *panel, "buttonClose", {1, 1}, kCloseOffset, "ui/button_round_red", "ui/icon_close"));
    return screen;
}

}  // namespace qw::game
