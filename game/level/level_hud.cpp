// The level's displays: background, top bar with clock and time, the found-clue tray, the
// warning overlay, and the hint button widget the in-level screen places.
#include <cmath>

#include "engine/animation/animation_clip_builder.hpp"
#include "engine/animation/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/effects/sound_hooks.hpp"
#include "game/level/clock_view.hpp"
#include "game/level/found_view.hpp"
#include "game/level/hint_button.hpp"
#include "game/level/level_pieces.hpp"
#include "game/level/level_template.hpp"
#include "game/level/timer_view.hpp"
#include "game/widgets/widgets.hpp"

namespace qw::game {

namespace {

// The swings shrink from 14 degrees to 4 and end at 0.48 s; the button then rests until 1.6 s. The
// glow returns to its first scale and makes a whole turn in the same time, so every track loops
// without a jump. The track names must match the children made in BuildHintButton.
std::shared_ptr<const AnimationClip> HintTipClip() {
    // A wiggle of the button every 1.6 s, the glow breathing and turning behind it.
    return AnimationClipBuilder("tip")
        .Loop()
        .Length(1.6f)
        .Rotation("button", {{0, 0},
                             {0.08f, -14},
                             {0.16f, 12},
                             {0.24f, -10},
                             {0.32f, 8},
                             {0.4f, -4},
                             {0.48f, 0},
                             {1.6f, 0}})
        .Scale("glow", {{0, {0.9f, 0.9f}}, {0.8f, {1.15f, 1.15f}}, {1.6f, {0.9f, 0.9f}}},
               Interpolation::Curve)
        .Rotation("glow", {{0, 0}, {1.6f, -360}})
        .Build();
}

}  // namespace

Template MakeFoundItemTemplate() {
    return Template("FoundItem", [](GameObject& root) {
        auto* rt = root.AddComponent<RectTransform>();
        // Matches the default cellSize of SlotRowLayout, so a slot and its cell are equally large.
        rt->SetSizeDelta({100, 100});
        auto* item = root.AddComponent<FoundItemView>();
        GameObject* empty = Child(root, "notFound", {0, 0}, {100, 100});
        item->imageNotFindBg = Decor(*empty, Art(root, "ui/slot_empty"));
        // Starts inactive, so a new slot shows just its empty background.
        GameObject* found = Child(root, "found", {0, 0}, {100, 100}, false);
        item->imageFindBg = Decor(*found, Art(root, "ui/slot_found"));
    });
}

HintButon* BuildHintButton(GameObject& parent) {
    // The root is built inactive and switched on at the end, so HintButon does not begin updating
    // before its button, glow and animator are set.
    GameObject* root = Child(parent, "HintButton", {0, 0}, {170, 170}, false);
    auto* hint = root->AddComponent<HintButon>();

    // Made before the button so that it is drawn behind it; at 300 units against 160 it shows as a
    // rim around it.
    GameObject* glow = Child(*root, "glow", {0, 0}, {300, 300}, false);
    hint->imageLight = Decor(*glow, Art(*root, "ui/glow"), Color::Rgb(0xffd98a));

    GameObject* buttonObj = Child(*root, "button", {0, 0}, {160, 160});
    auto* face = buttonObj->AddComponent<Image>();
    face->sprite = Art(*root, "ui/button_round_orange");
    hint->button = WithClickSound(buttonObj->AddComponent<Button>());
    // A child of the button, so the icon tilts with it during the wiggle.
    GameObject* icon = Child(*buttonObj, "icon", {0, 4}, {104, 104});
    Decor(*icon, Art(*root, "ui/icon_hint"));

    // The animator sits on the root because its clip moves two of the root's children, the button
    // and the glow. It stays off until HintButon starts the tip, otherwise the button would wiggle
    // from the start.
    hint->hintAni = root->AddComponent<Animator>();
    hint->hintAni->AddClip(HintTipClip());
    hint->hintAni->SetEnabled(false);
    root->SetActive(true);
    return hint;
}

namespace level_pieces {

void BuildBackground(GameObject& root) {
    // Taps beside the pictures fall through it, as they always have.
    WoodBackdrop(root)->raycastTarget = false;
}

// Returns the timer and the clock because the level needs both: Level::CheckWiring aborts if
// either is unset.
TopBar BuildTopBar(GameObject& root) {
    GameObject* bar = Child(root, "topBar", FromCanvas(kTopBarRect), SizeOf(kTopBarRect));
    Image* barImage = Decor(*bar, Art(root, "ui/topbar"));
    barImage->type = Image::Type::Sliced;

    // The clock and the time sit together in the middle of the bar.
    GameObject* clockObj = Child(*bar, "clock", {-110, 4}, {116, 116});
    auto* clock = clockObj->AddComponent<Clock>();
    Decor(*Child(*clockObj, "face", {0, 0}, {116, 116}), Art(root, "ui/clock_face"));
    // Both hands get the same size and centre as the face, so turning one about its own centre
    // turns it about the middle of the dial.
    GameObject* total = Child(*clockObj, "pointTotal", {0, 0}, {116, 116});
    Decor(*total, Art(root, "ui/clock_hand_total"));
    GameObject* tick = Child(*clockObj, "pointTick", {0, 0}, {116, 116});
    Decor(*tick, Art(root, "ui/clock_hand_tick"));
    clock->pointTotal = &total->transform();
    clock->pointTick = &tick->transform();

    GameObject* timeObj = Child(*bar, "time", {60, 4}, {220, 100});
    auto* timer = bar->AddComponent<TimerView>();
    // The starting text agrees with Level::PlayTimeMax in whole seconds: 120.8 s is two minutes.
    timer->textTime = Label(*timeObj, "02:00", 76, kCream, TextAnchor::MiddleLeft);
    timer->clipCountDown = Sound(root, "sound/countdown");
    return {timer, clock};
}

FoundView* BuildTray(GameObject& root) {
    GameObject* tray = Child(root, "tray", FromCanvas(kTrayRect), SizeOf(kTrayRect));
    Image* trayImage = Decor(*tray, Art(root, "ui/tray_bg"));
    // Sliced drawing keeps the corners of the sprite undistorted when it is stretched to the
    // tray's size.
    trayImage->type = Image::Type::Sliced;
    auto* view = tray->AddComponent<FoundView>();

    GameObject* counter = Child(*tray, "found", {0, 52}, {kTrayRect.w - 80, 44});
    view->textFound = Label(*counter, FoundView::CounterText(0, 0), 34, kCream);

    // 104 units high for slots of 100, which leaves 2 above and below; the width leaves 35 at
    // either end of the tray.
    GameObject* slots = Child(*tray, "slots", {0, -18}, {kTrayRect.w - 70, 104});
    slots->AddComponent<SlotRowLayout>();
    view->pItem.builder = MakeFoundItemTemplate();
    // The builder has to be set first, since the sample is made from it. Placing the sample under
    // the slots object puts it in the row that SlotRowLayout arranges.
    view->pItem.PlaceSample(*slots);
    return view;
}

// The image starts with alpha 0, so nothing is seen until the holder of the returned pointer
// raises it.
Image* BuildWarningOverlay(GameObject& root) {
    GameObject* overlay = Filling(root, "warning", false);
    Image* image = Decor(*overlay, Art(root, "ui/warning_vignette"), Color{1, 1, 1, 0});
    image->type = Image::Type::Sliced;
    return image;
}

}  // namespace level_pieces
}  // namespace qw::game
