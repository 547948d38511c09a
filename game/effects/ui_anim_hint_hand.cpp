/*
 * Places the hand at its start with its animator off, then builds a slide whose closing callback
 * turns the animator on.
 */
#include "game/effects/ui_anim_hint_hand.hpp"

#include "engine/animation/animator.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tweens.hpp"

namespace qw::game {

namespace {

constexpr float kSlide = 1.f;

}  // namespace

void HintHandAni::SetHandAnimation(bool on) const {
    if (GameObject* hand = tap.get())
        if (auto* animator = hand->GetComponent<Animator>()) animator->SetEnabled(on);
}

void HintHandAni::ApplyStartPose() {
    GameObject* hand = tap.get();
    if (!hand) return;
    // Off before the hand is switched on, so its tapping does not start for a moment.
    SetHandAnimation(false);
    hand->SetActive(true);
    hand->transform().SetLocalPosition({0, 0, 0});
}

Sequence HintHandAni::BuildSequence() {
    Sequence s = Tweens::NewSequence(this);
    GameObject* hand = tap.get();
    GameObject* end = tapEnd.get();
    // Without a hand or an end marker the sequence stays empty and nothing slides.
    if (!hand || !end) return s;
    // The marker's local position becomes the hand's, so the hand lands on the marker only if both
    // share the same parent space.
    s.Append(DOLocalMove(hand->transform(), end->transform().localPosition(), kSlide));
    s.AppendCallback([this] { SetHandAnimation(true); });
    return s;
}

}  // namespace qw::game
