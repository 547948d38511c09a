#include "engine/ui/window_fill.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"

namespace qw {

void WindowFill::Fit() {
    GameObject* parent = gameObject().parent();
    auto* rt = GetComponent<RectTransform>();
    const Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
    const auto* parentRt = parent ? parent->GetComponent<RectTransform>() : nullptr;
    if (!rt || !canvas || !parentRt) return;
    // UI world space is window pixels, origin bottom-left: the parent's corners there give
    // how many of its own units a window pixel is.
    Vec3 corners[4];
    parentRt->GetWorldCorners(corners);
    const Rect local = parentRt->rect();
    const float worldW = corners[2].x - corners[0].x, worldH = corners[2].y - corners[0].y;
    if (local.w <= 0 || local.h <= 0 || worldW <= 0 || worldH <= 0) return;
    const float perPixelX = local.w / worldW, perPixelY = local.h / worldH;
    // One pixel past each edge, so that rounding leaves no bare line along an edge; the
    // window cuts the rest.
    const Vec2 offsetMin{(-1 - corners[0].x) * perPixelX, (-1 - corners[0].y) * perPixelY};
    const Vec2 offsetMax{
        (static_cast<float>(canvas->screenWidth()) + 1 - corners[2].x) * perPixelX,
        (static_cast<float>(canvas->screenHeight()) + 1 - corners[2].y) * perPixelY};
    if (rt->anchorMin() != Vec2{0, 0} || rt->anchorMax() != Vec2{1, 1})
        rt->SetAnchors({0, 0}, {1, 1});
    if (rt->offsetMin() != offsetMin) rt->SetOffsetMin(offsetMin);
    if (rt->offsetMax() != offsetMax) rt->SetOffsetMax(offsetMax);
}

}  // namespace qw
