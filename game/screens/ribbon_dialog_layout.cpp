#include "game/screens/ribbon_dialog_layout.hpp"

#include <utility>

#include "engine/animation/animation_clip_builder.hpp"
#include "engine/animation/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/effects/sound_hooks.hpp"
#include "game/widgets/widgets.hpp"

namespace qw::game {

namespace {

constexpr Color kDim{0, 0, 0, 0.62f};
constexpr Vec2 kRibbonSize{760, 170};
constexpr float kRibbonRise = 50;       // how far the ribbon stands above the panel's top edge
constexpr Vec2 kCloseOffset{-26, -26};  // the close button's centre from the panel's corner

std::shared_ptr<const AnimationClip> OpeningClip() {
    const float t = kDialogOpeningSeconds;
    return AnimationClipBuilder("open")
        .Alpha("dim", {{0, 0}, {t * 0.5f, 1}})
        // A drop from above that overshoots a little and settles (no scaling: sliced art
        // shows its seams while it is scaled).
        .Position("panel", {{0, {0, 260}}, {t * 0.65f, {0, -22}}, {t, {0, 0}}},
                  Interpolation::Curve)
        .Alpha("panel", {{0, 0}, {t * 0.4f, 1}})
        .Event(t, "OnAniEnd")
        .Build();
}

}  // namespace

RibbonDialog BuildRibbonDialog(GameObject& parent, std::string name, std::string title,
                               Vec2 panelSize, bool withClose) {
    RibbonDialog d;
    d.root = Filling(parent, std::move(name), false);

    // Over the whole screen: dims what lies beneath and keeps taps from it.
    GameObject* dim = WindowFilling(*d.root, "dim");
    AddImage(*dim, "ui/pixel")->color = kDim;
    dim->AddComponent<CanvasGroup>();

    d.panel = Child(*d.root, "panel", {0, 0}, panelSize);
    AddImage(*d.panel, "ui/panel", Image::Type::Sliced);
    d.panel->AddComponent<CanvasGroup>();

    GameObject* ribbon = PlacedBox(*d.panel, "ribbon", {0.5f, 1},
                                   {0, kRibbonSize.y / 2 + kRibbonRise - 40}, kRibbonSize);
    ribbon->GetComponent<RectTransform>()->SetPivot({0.5f, 1});
    Decor(*ribbon, Art(*ribbon, "ui/ribbon"))->type = Image::Type::Sliced;
    GameObject* titleBox = Child(*ribbon, "title", {0, 16}, {kRibbonSize.x - 200, 110});
    d.title = ShadowedLabel(*titleBox, std::move(title), 68, kCream);

    if (withClose) {
        d.close = RoundIconButton(*d.panel, "buttonClose", {1, 1}, kCloseOffset + Vec2{60, 60},
                                  "ui/button_round_red", "ui/icon_close");
        d.close->gameObject().AddComponent<ButtonClickSound>();
    }

    d.opening = d.root->AddComponent<Animator>();
    d.opening->AddClip(OpeningClip());
    return d;
}

}  // namespace qw::game
