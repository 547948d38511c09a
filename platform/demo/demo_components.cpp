/*
 * Input, image fills and animation events become text and motion here. The zoom component's view
 * is just a zoom factor and an offset from the frame's centre: fingers or a reset tween change
 * them, ClampOffset bounds the offset, and Apply writes both to the content and the label. That
 * order matters, since the bounds depend on the zoom. Each label is reached through a handle that
 * is checked first, so a component works without one.
 */
#include "platform/demo/demo_components.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/audio/audio.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/rect_transform_utility.hpp"
#include "engine/ui/ui_tweens.hpp"

namespace qw::demo {

void TapCounter::OnCreate() {
    if (auto* button = GetComponent<Button>()) button->onClick.Add(this, &TapCounter::OnClick);
}

void TapCounter::OnClick() {
    ++count_;
    if (Text* t = label.get()) {
        t->text = "Taps: " + std::to_string(count_);
        // The jump is to a fixed 1.25 and the tween ends at exactly 1, so quick taps restart the
        // pop instead of adding up.
        t->transform().SetLocalScale({1.25f, 1.25f, 1});
        DOScale(t->transform(), 1.f, 0.25f).SetEase(Ease::OutBack);
    }
    if (auto* audio = world().service<Audio>()) audio->PlayOneShot(sound);
}

void PinchZoom::OnCreate() {
    filter_.SetTarget(&gameObject());
    Apply();
}

void PinchZoom::OnUpdate() {
    const Gesture::FingerList fingers = filter_.GetFingers(world());
    if (fingers.empty()) return;
    Tweens::Kill(this);  // the fingers take over from a reset under way
    auto* frame = GetComponent<RectTransform>();
    if (!frame || !content) return;

    // Drags come in screen pixels but the offset is in local units: at a scale of 2, a 10 pixel
    // drag moves the content 5 units. The floor avoids dividing by zero.
    const float pixelsPerUnit = std::max(transform().lossyScale().x, 1e-6f);
    const Rect rect = frame->rect();
    Vec2 centre;
    if (RectTransformUtility::ScreenPointToLocalPointInRectangle(
            *frame, Gesture::GetScreenCenter(fingers), centre)) {
        centre -= rect.Center();  // from the frame's centre, where the content is anchored
        // Clamped before the ratio is taken, so a pinch at the limit gives a ratio of 1 and moves
        // nothing. From zoom 1 and offset 0, a 1.5 pinch at x = 100 gives offset 100 - 100 * 1.5 =
        // -50, and the point lands at -50 + 150 = 100 again.
        const float next = std::clamp(zoom_ * Gesture::GetPinchScale(fingers), minZoom, maxZoom);
        // The picture point under the fingers stays under them.
        offset_ = centre - (centre - offset_) * (next / zoom_);
        zoom_ = next;
    }
    offset_ += Gesture::GetScreenDelta(fingers) / pixelsPerUnit;
    ClampOffset();
    Apply();
}

void PinchZoom::ClampOffset() {
    auto* frame = GetComponent<RectTransform>();
    RectTransform* c = content.get();
    if (!frame || !c) return;
    const Vec2 frameSize = frame->rect().Max() - frame->rect().Min();
    const Vec2 size = c->sizeDelta() * zoom_;
    // Half of the overhang: 920 wide content at zoom 2 in a 920 wide frame may shift 460 either
    // way. Content smaller than the frame gets 0 and stays centred.
    const float mx = std::max(0.f, (size.x - frameSize.x) / 2);
    const float my = std::max(0.f, (size.y - frameSize.y) / 2);
    offset_ = {std::clamp(offset_.x, -mx, mx), std::clamp(offset_.y, -my, my)};
}

void PinchZoom::Apply() {
    if (RectTransform* c = content.get()) {
        c->SetAnchoredPosition(offset_);
        c->transform().SetLocalScale({zoom_, zoom_, 1});
    }
    if (Text* t = label.get()) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "Zoom %.2fx", static_cast<double>(zoom_));
        t->text = buf;
    }
}

void PinchZoom::Reset(float seconds) {
    Tweens::Kill(this);
    resetZoom_ = zoom_;
    resetOffset_ = offset_;
    // One factor runs from 1 to 0 and drives both values, so zoom and offset arrive together.
    resetK_ = 1;
    Tweens::To(
        this, [this] { return resetK_; },
        [this](float k) {
            resetK_ = k;
            zoom_ = minZoom + (resetZoom_ - minZoom) * k;
            offset_ = resetOffset_ * k;
            ClampOffset();
            Apply();
        },
        0.f, seconds)
        .SetEase(Ease::OutCubic);
}

void FillPercent::OnLateUpdate() {
    const Image* img = source.get();
    Text* t = label.get();
    if (!img || !t) return;
    // Comparing whole percents leaves the text alone between visible changes; shown_ starts at -1
    // so that 0% is written too.
    const int percent = static_cast<int>(std::lround(img->fillAmount * 100));
    if (percent == shown_) return;
    shown_ = percent;
    t->text = std::to_string(percent) + "%";
}

void PulseCounter::OnAnimationEvent(std::string_view name) {
    if (name != kEvent) return;
    ++count_;
    if (Text* t = label.get()) {
        t->text = "Events: " + std::to_string(count_);
        t->color = Color::Rgb(0xe8b04a);
        DOColor(*t, Color::Rgb(0x9aa3b5), 0.6f);
    }
}

}  // namespace qw::demo
