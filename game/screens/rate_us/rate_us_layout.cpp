/*
 * Builds the rate-us screen on the shared ribbon dialog: texts, a row of star buttons and a submit
 * button, with the parts the UIRateUsPanel component needs stored in its fields. The stars
 * themselves are not handed over; the panel collects them from under goStartList when it is
 * created.
 */
#include "game/screens/rate_us/rate_us_layout.hpp"

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/effects/sound_hooks.hpp"
#include "game/screens/rate_us/rate_star_view.hpp"
#include "game/screens/rate_us/ui_rate_us_panel.hpp"
#include "game/screens/ribbon_dialog_layout.hpp"
#include "game/widgets/widgets.hpp"

namespace qw::game {

namespace {

constexpr Vec2 kPanelSize{920, 940};
constexpr int kStars = 5;
constexpr Vec2 kStarSize{132, 132};
constexpr float kStarStep = 146;
constexpr Vec2 kSubmitSize{460, 140};

RateStarView* BuildStar(GameObject& row, int index) {
    // Centres the row on x = 0: index 0 gives (0 - 2) * 146 = -292, index 2 gives 0 and index 4
    // gives 292. The outer stars reach 292 + 66 = 358, inside the well's half width of 380.
    const float x = (static_cast<float>(index) - (kStars - 1) / 2.f) * kStarStep;
    GameObject* obj = Child(row, "star" + std::to_string(index + 1), {x, 0}, kStarSize);
    auto* star = obj->AddComponent<RateStarView>();
    star->spStarDrak = Art(*obj, "ui/icon_star_empty");
    star->spStarLight = Art(*obj, "ui/icon_star");
    star->imageStar = AddImage(*obj, "ui/icon_star_empty");
    star->button = WithClickSound(obj->AddComponent<Button>(), Sound(*obj, "sound/tap"));
    return star;
}

}  // namespace

UIRateUsPanel* BuildRateUsScreen(GameObject& parent) {
    RibbonDialog d = BuildRibbonDialog(parent, "UIRateUsPanel", "RATE US", kPanelSize, true);
    // The dialog root is built inactive, so the fields filled in below are ready when activation
    // runs the panel's OnCreate, which asserts them.
    auto* panel = d.root->AddComponent<UIRateUsPanel>();
    panel->buttonClose = d.close;

    GameObject* glass = Child(*d.panel, "magnifier", {0, 250}, {170, 170});
    Decor(*glass, Art(*glass, "ui/icon_hint"));
    Label(*Child(*d.panel, "question", {0, 120}, {820, 80}), "Enjoying the case?", 56, kInk);
    Label(*Child(*d.panel, "ask", {0, 50}, {820, 60}), "Tap a star to rate Quarrelwick", 42, kInk);

    GameObject* well = Child(*d.panel, "starWell", {0, -90}, {760, 190});
    Decor(*well, Art(*well, "ui/panel_inner"))->type = Image::Type::Sliced;
    panel->goStartList = Child(*well, "stars", {0, 0}, {760, 190});
    // Creation order matters: the panel takes a star's place in the hierarchy as its rating, so
    // the leftmost must come first.
    for (int i = 0; i < kStars; ++i) BuildStar(*panel->goStartList, i);

    panel->buttonSubmit = WithClickSound(TextButton(*d.panel, "buttonSubmit", {0.5f, 0}, {0, 105},
                                                    kSubmitSize, "ui/button_green", "SUBMIT"));
    panel->buttonSubmit->gameObject().SetActive(false);

    // Over the dialog, hidden at every showing: nothing of the game shows it.
    panel->goTopMask = Filling(*d.root, "goTopMask", false);
    return panel;
}

}  // namespace qw::game
