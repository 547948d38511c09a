#include "game/level/picture_touch.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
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
    Transform& t = transform();
    const float s = t.localScale().x;
    const float p = Gesture::GetPinchScale(fingers);
    if (p * s < kMinScale) {
        t.SetLocalPosition({0, 0, 0});
        t.SetLocalScale({1, 1, 1});
    } else if (p * s > kMaxScale) {
        t.SetLocalScale({kMaxScale, kMaxScale, kMaxScale});
    } else if (p != 1) {
        TranslateUI(p, Gesture::GetScreenCenter(fingers));
        t.SetLocalScale(t.localScale() * p);
    }
    const Vec2 delta = Gesture::GetScreenDelta(fingers);
    if (delta.x * delta.x + delta.y * delta.y >= 1e-10f) TranslateUI(delta);
    KeepInBounds();
}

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

void PictureSyncTransform::OnSelected() {
    if (!target || !target->isSelected) isSelected = true;
}

void PictureSyncTransform::OnUp() {
    isSelected = false;
}

void PictureSyncTransform::OnUpdate() {
    if (isSelected || !target || !target->isSelected) return;
    transform().SetLocalPosition(target->transform().localPosition());
    transform().SetLocalScale(target->transform().localScale());
}

}  // namespace qw::game
