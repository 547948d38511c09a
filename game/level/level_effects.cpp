// The templates the level copies during play: hotspots, marks, the hint and the clue flight.
#include "engine/animation/animation_clip_builder.hpp"
#include "engine/animation/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/effects/sound_hooks.hpp"
#include "game/level/collect_clue_ani.hpp"
#include "game/level/hint_ani.hpp"
#include "game/level/hint_button.hpp"
#include "game/level/level_template.hpp"
#include "game/level/marks.hpp"
#include "game/level/picture_area.hpp"
#include "game/widgets/widgets.hpp"

namespace qw::game {

namespace {

// Reuses a RectTransform the root already has, so the builders can call this without knowing how
// the root was made.
void RootRect(GameObject& root, Vec2 size) {
    auto* rt = root.GetComponent<RectTransform>();
    if (!rt) rt = root.AddComponent<RectTransform>();
    rt->SetSizeDelta(size);
}

// The cross swells to 1.25, settles at full size by 0.22 s, holds until 1.0 s and shrinks to
// nothing at 1.25 s, while the penalty text rises 60 units, from 96 to 156. The end event sits at
// 1.25 s, when both have reached scale 0; an earlier one would come while they are still visible.
// The track names must match the children made in MakeMarkErrorTemplate.
std::shared_ptr<const AnimationClip> WrongMarkClip() {
    return AnimationClipBuilder("wrong")
        .Scale("cross", {{0, {0, 0}},
                         {0.12f, {1.25f, 1.25f}},
                         {0.22f, {1, 1}},
                         {1.0f, {1, 1}},
                         {1.25f, {0, 0}}})
        .Position("minus", {{0, {0, 96}}, {1.1f, {0, 156}}})
        .Scale("minus", {{0, {0.6f, 0.6f}},
                         {0.15f, {1.1f, 1.1f}},
                         {0.25f, {1, 1}},
                         {1.0f, {1, 1}},
                         {1.25f, {0, 0}}})
        .Event(1.25f, std::string(MarkError::kEndEvent))
        .Build();
}

// Four quarter steps of 0.4 s trace a circle of radius 10, and the key at 1.6 s repeats the first,
// so the loop closes without a jump.
std::shared_ptr<const AnimationClip> MagnifierClip() {
    // The glass circles gently over the point, the lens staying on it.
    return AnimationClipBuilder("hover")
        .Loop()
        .Length(1.6f)
        .Position(
            "glass",
            {{0, {0, 10}}, {0.4f, {10, 0}}, {0.8f, {0, -10}}, {1.2f, {-10, 0}}, {1.6f, {0, 10}}},
            Interpolation::Curve)
        .Build();
}

// One full turn in 1.2 s, or 300 degrees per second; it ends at the angle it began with, so the
// loop shows no seam.
std::shared_ptr<const AnimationClip> StarSpinClip() {
    return AnimationClipBuilder("spin")
        .Loop()
        .Length(1.2f)
        .Rotation("", {{0, 0}, {1.2f, -360}})
        .Build();
}

// The event falls at 0.1 s, the moment the body is largest (1.5), before it shrinks away by 0.3 s;
// the rays last until 0.5 s. Only the body's scale is driven here, as its rotation belongs to the
// spin clip on its own animator.
std::shared_ptr<const AnimationClip> StarBurstClip() {
    return AnimationClipBuilder("burst")
        .Scale("body", {{0, {1, 1}}, {0.1f, {1.5f, 1.5f}}, {0.3f, {0, 0}}})
        .Scale("burst", {{0, {0.2f, 0.2f}}, {0.25f, {1.3f, 1.3f}}, {0.5f, {0, 0}}})
        .Rotation("burst", {{0, 0}, {0.5f, 60}})
        .Event(0.1f, std::string(EffectMovingStar::kStarCreateEvent))
        .Build();
}

}  // namespace

// The size is captured by value, because the builder may run after this call has returned.
Template MakePointAreaTemplate(Vec2 hotspotSize) {
    return Template("PointArea", [hotspotSize](GameObject& root) {
        RootRect(root, hotspotSize);
        // An invisible tap target: taken by raycasts, drawn with alpha 0.
        auto* target = root.AddComponent<Image>();
        target->color = Color{1, 1, 1, 0};
        target->raycastTarget = true;
        root.AddComponent<PointArea>();
    });
}

Template MakeMarkRightTemplate() {
    return Template("MarkRight", [](GameObject& root) {
        RootRect(root, {180, 180});
        Image* ring = Decor(root, Art(root, "ui/mark_right"));
        ring->type = Image::Type::Filled;
        ring->fillMethod = Image::FillMethod::Radial360;
        ring->fillOrigin = Image::Top360;
        ring->fillClockwise = true;
        // An empty fill draws nothing, so the ring stays unseen until fillAmount is raised; it
        // then grows clockwise from the top.
        ring->fillAmount = 0;
        root.AddComponent<MarkRight>()->image = ring;
    });
}

Template MakeMarkErrorTemplate() {
    return Template("MarkError", [](GameObject& root) {
        RootRect(root, {140, 140});
        auto* mark = root.AddComponent<MarkError>();
        GameObject* cross = Child(root, "cross", {0, 0}, {140, 140});
        mark->imageError = Decor(*cross, Art(root, "ui/mark_wrong"));
        GameObject* minus = Child(root, "minus", {0, 96}, {320, 72});
        // Left blank because Level::OnClick writes the penalty into each new mark, which keeps the
        // number in one place, Level::MinusTimeOnWrong.
        mark->textMinus = Label(*minus, "", 50, kWrongRed);
        mark->errorAnimator = root.AddComponent<Animator>();
        mark->errorAnimator->AddClip(WrongMarkClip());
        root.AddComponent<PlaySoundOnEnable>()->clip = Sound(root, "sound/wrong");
    });
}

// The button is held by Handle and looked up when the builder runs. If it is gone by then, the
// light starts from the button's planned place, kHintButtonRect, instead.
Template MakeHintAniTemplate(Handle<HintButon> hintButton) {
    return Template("HintAni", [hintButton](GameObject& root) {
        FillParent(root);
        auto* hint = root.AddComponent<HintAni>();
        hint->clipHint = Sound(root, "sound/hint");

        GameObject* start = Child(root, "lightStart", {0, 0}, {40, 40});
        // Fully transparent: this image is there for its position, which HintAni::Play reads as
        // the light's start.
        hint->imageLightStart = Decor(*start, nullptr, Color{1, 1, 1, 0});
        const HintButon* button = hintButton.get();
        const Vec2 fallback = FromCanvas(kHintButtonRect);
        if (button) {
            start->transform().SetPosition(button->transform().position());
        } else {
            start->transform().SetLocalPosition({fallback.x, fallback.y, 0});
        }

        // Starts inactive; HintAni::Play first moves it to the start marker and then shows it, so
        // it never flashes at the centre. The sparkle is a child with its own animator, so it
        // spins without turning the glow.
        GameObject* light = Child(root, "light", {0, 0}, {220, 220}, false);
        hint->imageLight = Decor(*light, Art(root, "ui/glow"), Color::Rgb(0xfff6b0));
        GameObject* sparkle = Child(*light, "sparkle", {0, 0}, {110, 110});
        Decor(*sparkle, Art(root, "ui/sparkle"));
        sparkle->AddComponent<Animator>()->AddClip(StarSpinClip());

        // Two nested objects keep the movements apart: HintAni and Level place the outer one on
        // the difference, while the clip circles the inner glass around it. With a single object
        // the animation would overwrite the placement.
        GameObject* magnifier = Child(root, "magnifier", {0, 0}, {280, 280}, false);
        GameObject* glass = Child(*magnifier, "glass", {0, 0}, {280, 280});
        Decor(*glass, Art(root, "ui/magnifier"));
        magnifier->AddComponent<Animator>()->AddClip(MagnifierClip());
        hint->magnifiler = magnifier;
    });
}

Template MakeCollectClueAniTemplate() {
    return Template("CollectClueAni", [](GameObject& root) {
        RootRect(root, {0, 0});
        auto* flight = root.AddComponent<CollectClueAni>();
        root.AddComponent<PlaySoundOnEnable>()->clip = Sound(root, "sound/find");

        GameObject* starObj = Child(root, "star", {0, 0}, {96, 96});
        auto* star = starObj->AddComponent<EffectMovingStar>();
        flight->movingStar = star;

        GameObject* flash = Child(*starObj, "hit1", {0, 0}, {170, 170});
        Decor(*flash, Art(root, "ui/glow"), Color::Rgb(0xfff6b0));
        // Scale 0 hides the flash without deactivating it, so it shows as soon as its scale is
        // raised.
        flash->transform().SetLocalScale({0, 0, 0});
        star->hit1 = &flash->transform();

        // A tiny rectangle the effect scales by up to 32.
        GameObject* spark = Child(*starObj, "spark2", {0, 0}, {5, 5});
        Decor(*spark, Art(root, "ui/sparkle"));
        spark->transform().SetLocalScale({0, 0, 0});
        star->spark2 = &spark->transform();

        GameObject* body = Child(*starObj, "body", {0, 0}, {96, 96});
        Decor(*body, Art(root, "ui/clue_star"));
        // The spin has its own animator on the body, so it can run while the star's animator below
        // is still off.
        body->AddComponent<Animator>()->AddClip(StarSpinClip());

        GameObject* burst = Child(*starObj, "burst", {0, 0}, {256, 256});
        Decor(*burst, Art(root, "ui/star_burst"));
        // The rays are 256 units wide and their clip is off at first; without this they would be
        // drawn at full size around the star.
        burst->transform().SetLocalScale({0, 0, 0});

        star->anim = starObj->AddComponent<Animator>();
        star->anim->AddClip(StarBurstClip());
        // Kept off so that the burst, and the event inside it, do not run as soon as the star
        // appears.
        star->anim->SetEnabled(false);
    });
}

}  // namespace qw::game
