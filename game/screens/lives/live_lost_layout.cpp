/*
 * Builds the lives-lost screen and wires its parts to UILiveLostPanel and LiveLostAni. The number
 * animation is made here but left switched off; LiveLostAni enables it when the opening ends.
 * Until then the labels' starting alphas decide what is seen, so they have to agree with the first
 * keys of the clip. The countdown below the heart is kept up to date by a PlayerLiveTextView of
 * its own.
 */
#include "game/screens/lives/live_lost_layout.hpp"

#include "engine/animation/animation_clip_builder.hpp"
#include "engine/animation/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/effects/sound_hooks.hpp"
#include "game/screens/lives/live_lost_ani.hpp"
#include "game/screens/lives/player_live_text_view.hpp"
#include "game/screens/lives/ui_live_lost_panel.hpp"
#include "game/screens/ribbon_dialog_layout.hpp"
#include "game/widgets/widgets.hpp"

namespace qw::game {

namespace {

constexpr Vec2 kPanelSize{900, 1000};
constexpr Vec2 kHeartSize{300, 300};
constexpr Vec2 kNumberSize{200, 160};
constexpr Vec2 kButtonSize{400, 140};
// With buttons 400 wide, each spans 15 to 415 from the middle, which leaves a gap of 30 between
// them and 35 to the edge of the 900 wide panel.
constexpr float kButtonX = 215;  // the two buttons either side of the middle
constexpr float kButtonY = -360;
constexpr Color kLossRed = Color::Rgb(0xc42a22);

// The number change: the old number lifts off and fades, the new one drops in and settles,
// the heart gives a beat.
std::shared_ptr<const AnimationClip> NumberChangeClip() {
    // The tracks find their targets by name, so "old", "new" and "minus" must match the children
    // made under the animated object. The old number is gone at 0.4 s while the new one starts to
    // appear at 0.25 s, so they cross for 0.15 s. The "-1" grows past its size to 1.25 at 0.3 s
    // and settles at 0.5 s.
    return AnimationClipBuilder("change")
        .Position("old", {{0, {0, 8}}, {0.45f, {0, 150}}}, Interpolation::Curve)
        .Alpha("old", {{0, 1}, {0.4f, 0}})
        .Position("new", {{0, {0, -60}}, {0.25f, {0, -60}}, {0.6f, {0, 8}}}, Interpolation::Curve)
        .Alpha("new", {{0, 0}, {0.25f, 0}, {0.45f, 1}})
        .Scale("new", {{0.25f, {1.5f, 1.5f}}, {0.6f, {1, 1}}}, Interpolation::Curve)
        .Scale("minus", {{0, {0.2f, 0.2f}}, {0.3f, {1.25f, 1.25f}}, {0.5f, {1, 1}}},
               Interpolation::Curve)
        .Alpha("minus", {{0, 0}, {0.2f, 1}})
        .Build();
}

// A label of the heart's number, with its own canvas group for the fades.
Text* Number(GameObject& heart, const char* name, const char* text, float alpha) {
    // The offset {0, 8} is also where the clip starts the old number and leaves the new one.
    // Change it in both places, or the numbers jump.
    GameObject* box = Child(heart, name, {0, 8}, kNumberSize);
    box->AddComponent<CanvasGroup>()->alpha = alpha;
    return ShadowedLabel(*box, text, 150, Color::White());
}

}  // namespace

UILiveLostPanel* BuildLiveLostScreen(GameObject& parent) {
    // No close button is taken from the dialog here; the way out is the LEVELS button, stored
    // below as buttonClose.
    RibbonDialog d = BuildRibbonDialog(parent, "UILiveLostPanel", "LIFE LOST", kPanelSize, false);
    auto* panel = d.root->AddComponent<UILiveLostPanel>();
    auto* lose = d.root->AddComponent<PlaySoundOnEnable>();
    lose->clip = Sound(*d.root, "sound/lose");
    // On the screen's object, which plays the opening and sends its end.
    auto* ani = d.root->AddComponent<LiveLostAni>();
    panel->liveLostAni = ani;

    GameObject* reason = Child(*d.panel, "reason", {0, 300}, {800, 80});
    Label(*reason, "You gave up the case.", 50, kInk);

    GameObject* heart = Child(*d.panel, "heart", {0, 60}, kHeartSize);
    Decor(*heart, Art(*heart, "ui/heart_big"));
    // This group carries the Animator and is the parent of the three animated objects, which keeps
    // the clip's names short and leaves the heart picture out of the fades.
    GameObject* numbers = Filling(*heart, "numbers");
    // The old number starts visible and the new one at alpha 0, as in the clip's first keys. The
    // digits are fillers that SetLive replaces on each showing.
    ani->textLiveOld = Number(*numbers, "old", "5", 1);
    ani->textLiveNew = Number(*numbers, "new", "4", 0);
    GameObject* minus = Child(*numbers, "minus", {170, 110}, {160, 100});
    // Hidden until the clip fades it in, so the "-1" does not show during the opening.
    minus->AddComponent<CanvasGroup>()->alpha = 0;
    Label(*minus, "-1", 80, kLossRed);
    ani->animtorLiveText = numbers->AddComponent<Animator>();
    ani->animtorLiveText->AddClip(NumberChangeClip());
    ani->animtorLiveText->SetEnabled(false);  // waits for the opening

    GameObject* next = Child(*d.panel, "nextLife", {0, -170}, {800, 140});
    // Only textTime is set. The view accepts a missing textLive, and the number in the heart
    // belongs to LiveLostAni, which must show the old and new values side by side.
    auto* view = next->AddComponent<PlayerLiveTextView>();
    Label(*Child(*next, "caption", {0, 36}, {800, 60}), "Next life in", 44, kInk);
    view->textTime = Label(*Child(*next, "textTime", {0, -32}, {800, 76}), "9m 59s", 64, kLossRed);

    // Leave the level for the level list.
    GameObject* levels = Child(*d.panel, "buttonClose", {-kButtonX, kButtonY}, kButtonSize);
    AddImage(*levels, "ui/button_orange", Image::Type::Sliced);
    panel->buttonClose = WithClickSound(levels->AddComponent<Button>());
    GameObject* home = Child(*levels, "icon", {-130, 6}, {96, 96});
    Decor(*home, Art(*home, "ui/icon_home"));
    ShadowedLabel(*Child(*levels, "label", {40, 8}, {280, 90}), "LEVELS", 58, Color::White());

    GameObject* replay = Child(*d.panel, "buttonReplay", {kButtonX, kButtonY}, kButtonSize);
    AddImage(*replay, "ui/button_green", Image::Type::Sliced);
    panel->buttonReplay = replay->AddComponent<Button>();
    replay->AddComponent<ButtonClickSound>();
    GameObject* glyph = Child(*replay, "icon", {-130, 6}, {96, 96});
    Decor(*glyph, Art(*glyph, "ui/icon_replay"));
    ShadowedLabel(*Child(*replay, "label", {40, 8}, {280, 90}), "REPLAY", 58, Color::White());
    return panel;
}

}  // namespace qw::game
