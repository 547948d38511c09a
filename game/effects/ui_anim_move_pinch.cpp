/*
 * Hides the item by zero scale at an offset, then builds the sequence that reveals it, slides it
 * home and optionally pulses it.
 */
#include "game/effects/ui_anim_move_pinch.hpp"

#include "engine/core/transform.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tweens.hpp"

namespace qw::game {

namespace {

constexpr float kShakePause = 0.2f;
constexpr float kPulse = 0.2f;  // each way
constexpr float kPulseScale = 1.2f;

}  // namespace

void MovePinchAni::RecordRestPose() {
    localPos = transform().localPosition();
    // Must be read before the first start pose sets the scale to 0, or the item would never
    // reappear.
    localScale = transform().localScale();
}

void MovePinchAni::ApplyStartPose() {
    transform().SetLocalPosition(localPos + startOffset);
    transform().SetLocalScale({0, 0, 0});
}

Sequence MovePinchAni::BuildSequence() {
    Transform& t = transform();
    Sequence s = Tweens::NewSequence(this);
    s.AppendInterval(delayTime);
    // Reveals the item in one step when the delay ends, just before the slide.
    s.AppendCallback([this] { transform().SetLocalScale(localScale); });
    s.Append(DOLocalMove(t, localPos, duration).SetEase(Ease::OutBack));
    if (endScaleShake) {
        s.AppendInterval(kShakePause);
        for (int i = 0; i < 2; ++i) {
            // With the default times the whole sequence lasts 0.2 slide + 0.2 pause + 4 x 0.2
            // pulses = 1.2 s.
            s.Append(DOScale(t, localScale * kPulseScale, kPulse));
            s.Append(DOScale(t, localScale, kPulse));
        }
    }
    return s;
}

}  // namespace qw::game
