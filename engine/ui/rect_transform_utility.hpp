#pragma once
// Conversions between screen points, world points and points of a RectTransform's local
// rectangle. The canvas is drawn straight over the window, so world space is screen space
// (window pixels, origin bottom-left, y up): world and screen points share x and y, and a
// world point "on the plane" of a rectangle takes that rectangle's world z.
#include "engine/core/math.hpp"

namespace qw {

class RectTransform;

class RectTransformUtility {
  public:
    // The point of rect's local space under a screen point. False (out unchanged) when the
    // rectangle's transform is degenerate (a zero scale) or the point is not finite.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screenPoint,
                                                   Vec2& localPoint);
    // The world point under a screen point on the plane of rect. False when the point is not
    // finite.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vec2 screenPoint,
                                                   Vec3& worldPoint);
    static Vec2 WorldToScreenPoint(Vec3 worldPoint) { return worldPoint.xy(); }
    // Whether the screen point falls inside rect (edges included).
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screenPoint);
};

}  // namespace qw
