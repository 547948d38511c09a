/*
 * Inverts a rectangle's local-to-world matrix to bring screen points into its own space, and
 * builds the containment test on that conversion. Each conversion writes its output only on
 * success.
 */
#include "engine/ui/rect_transform_utility.hpp"

#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/ui/rect_transform.hpp"

namespace qw {
namespace {

bool Finite(Vec2 p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

}  // namespace

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                              Vec2 screenPoint, Vec2& localPoint) {
    if (!Finite(screenPoint)) return false;
    const Affine2 m = rect.transform().LocalToWorld();
    const float det = m.Determinant();
    // A zero scale gives determinant 0, which has no inverse. NaN compares unequal to 0, so it
    // needs the second test.
    if (det == 0 || !std::isfinite(det)) return false;
    const Vec2 p = m.Inverse().Apply(Vec3{screenPoint.x, screenPoint.y, 0}).xy();
    // A tiny non-zero determinant can still overflow in the inverse, so the result is checked
    // before it is handed out.
    if (!Finite(p)) return false;
    localPoint = p;
    return true;
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect,
                                                              Vec2 screenPoint, Vec3& worldPoint) {
    if (!Finite(screenPoint)) return false;
    worldPoint = {screenPoint.x, screenPoint.y, rect.transform().position().z};
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect,
                                                        Vec2 screenPoint) {
    Vec2 local;
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, local) &&
           rect.rect().Contains(local);
}

}  // namespace qw
