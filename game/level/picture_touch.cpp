/*
 * Turns finger, wheel and trackpad input into the scale and position of a picture, and keeps its
 * twin the same. Each update zooms, then pans, then clamps the position to the bounds. With
 * fingers, the selected picture drives and the other copies it in its own update. A desktop zoom
 * selects nothing, so it is pushed across directly.
 */
#include "game/level/picture_touch.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/events/event_system.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/rect_transform_utility.hpp"

namespace qw::game {

void PictureTouch::OnFirstFrame() {
    if (const auto* rt = GetComponent<RectTransform>()) {
        const Rect r = rt->rect();
        pictureSize = {r.w, r.h};
    }
    Use.SetTarget(&gameObject());
}

void PictureTouch::OnUpdate() {
    const Gesture::FingerList fingers = Use.GetFingers(world());
    ZoomAbout(Gesture::GetPinchScale(fingers), Gesture::GetScreenCenter(fingers));
    const Vec2 delta = Gesture::GetScreenDelta(fingers);
    if (delta.x * delta.x + delta.y * delta.y >= 1e-10f) TranslateUI(delta);
    const bool zoomed = DesktopZoom();
    // Clamping follows every move and comes before the push, so the other picture receives a
    // position already within bounds.
    KeepInBounds();
    if (zoomed) {
        if (auto* sync = GetComponent<PictureSyncTransform>()) sync->PushToTarget();
    }
}

// A step past a limit is not applied in part. From 1.1, a factor of 0.8 would give 0.88, so the
// picture returns to scale 1 at the centre; from 1.8, a factor of 1.2 would give 2.16, so the
// scale becomes 2 and the position stays.
void PictureTouch::ZoomAbout(float p, Vec2 screenPoint) {
    Transform& t = transform();
    const float s = t.localScale().x;
    if (p * s < kMinScale) {
        t.SetLocalPosition({0, 0, 0});
        t.SetLocalScale({1, 1, 1});
    } else if (p * s > kMaxScale) {
        t.SetLocalScale({kMaxScale, kMaxScale, kMaxScale});
    } else if (p != 1) {
        TranslateUI(p, screenPoint);
        t.SetLocalScale(t.localScale() * p);
    }
}

bool PictureTouch::DesktopZoom() {
    const Input* input = world().service<Input>();
    const EventSystem* events = world().service<EventSystem>();
    if (!input || !events) return false;
    // The power makes wheel steps multiply: two steps give 1.3225, and one step back gives 1 /
    // 1.15. With no scroll the power is 1, leaving just the trackpad's factor.
    const float p = std::pow(kWheelStepScale, input->mouseScroll()) * input->pointerZoom();
    if (p == 1 || !std::isfinite(p)) return false;
    // Only the picture the pointer is over, and not through a screen lying on it.
    const Vec2 at = input->mousePosition();
    const GameObject* over = events->RaycastTopmost(at);
    // Hotspots and marks are descendants of the picture, so a pointer over one of them still
    // counts as over the picture.
    if (!over || !(over == &gameObject() || over->IsDescendantOf(&gameObject()))) return false;
    ZoomAbout(p, at);
    return true;
}

// The picture's origin moves away from the pinch centre by the scale factor. With the origin at x
// 100, the centre at 300 and a factor of 1.5, it goes to 300 - 200 * 1.5 = 0, and the scene under
// 300 stays put.
void PictureTouch::TranslateUI(float pinchScale, Vec2 pinchScreenCenter) {
    const Vec2 q = RectTransformUtility::WorldToScreenPoint(transform().position());
    MoveToScreenPoint(pinchScreenCenter + (q - pinchScreenCenter) * pinchScale);
}

void PictureTouch::TranslateUI(Vec2 screenDelta) {
    const Vec2 q = RectTransformUtility::WorldToScreenPoint(transform().position());
    MoveToScreenPoint(q + screenDelta);
}

void PictureTouch::MoveToScreenPoint(Vec2 screenPoint) {
    const GameObject* parent = gameObject().parent();
    const RectTransform* parentRect = parent ? parent->GetComponent<RectTransform>() : nullptr;
    if (!parentRect) return;
    Vec3 world;
    if (RectTransformUtility::ScreenPointToWorldPointInRectangle(*parentRect, screenPoint, world))
        transform().SetPosition(world);
}

// The picture may shift by half of what it has grown, so its edges never come inside the area. At
// scale 1.5 a 1040 x 780 picture can move 260 sideways and 195 up or down; at scale 1 it is held
// at the centre.
void PictureTouch::KeepInBounds() {
    Transform& t = transform();
    Vec3 pos = t.localPosition();
    const Vec3 scale = t.localScale();
    // A scale below 1 (set from outside) allows no movement rather than an inverted range.
    const float limitX = std::max(0.f, pictureSize.x * (scale.x - 1) * 0.5f);
    const float limitY = std::max(0.f, pictureSize.y * (scale.y - 1) * 0.5f);
    pos.x = std::clamp(pos.x, -limitX, limitX);
    pos.y = std::clamp(pos.y, -limitY, limitY);
    t.SetLocalPosition(pos);
}

// The picture selected first keeps the lead: while the other is selected, this one stays a
// follower.
void PictureSyncTransform::OnSelected() {
    if (!target || !target->isSelected) isSelected = true;
}

void PictureSyncTransform::OnUp() {
    isSelected = false;
}

void PictureSyncTransform::PushToTarget() {
    if (!target) return;
    target->transform().SetLocalPosition(transform().localPosition());
    target->transform().SetLocalScale(transform().localScale());
}

// Copies only while the other picture is selected. After the finger lifts, both stay where they
// are.
void PictureSyncTransform::OnUpdate() {
    if (isSelected || !target || !target->isSelected) return;
    transform().SetLocalPosition(target->transform().localPosition());
    transform().SetLocalScale(target->transform().localScale());
}

}  // namespace qw::game
