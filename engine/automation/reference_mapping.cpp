/*
 * Maps points between the top-left, y-down reference canvas and the bottom-left, y-up window. Both
 * directions work from the canvas centre with the same scale, which makes them inverses while the
 * scale is above zero.
 */
#include "engine/automation/reference_mapping.hpp"

#include <algorithm>

#include "engine/ui/canvas.hpp"

namespace qw {

namespace {

// An inset taller than the window gives 0, not a negative height.
float Above(const ReferenceMapping& m) {
    return std::max(static_cast<float>(m.height) - m.bottomInset, 0.f);
}

}  // namespace

float ReferenceMapping::scale() const {
    return std::min(static_cast<float>(width) / Canvas::kReferenceResolution.x,
                    Above(*this) / Canvas::kReferenceResolution.y);
}

// In a 540 x 1920 window without inset the scale is 0.5, so reference (0, 0) lands on (0, 1440).
Vec2 ReferenceMapping::ReferenceToScreen(Vec2 reference) const {
    const float s = scale();
    const Vec2 half = Canvas::kReferenceResolution / 2;
    return {static_cast<float>(width) / 2 + (reference.x - half.x) * s,
            bottomInset + Above(*this) / 2 + (half.y - reference.y) * s};
}

Vec2 ReferenceMapping::ScreenToReference(Vec2 screen) const {
    const float s = scale();
    const Vec2 half = Canvas::kReferenceResolution / 2;
    // With no visible area there is nothing to divide by, so every point maps to the canvas
    // centre.
    if (s <= 0) return half;
    return {half.x + (screen.x - static_cast<float>(width) / 2) / s,
            half.y - (screen.y - bottomInset - Above(*this) / 2) / s};
}

Rect ReferenceMapping::CanvasOnScreen() const {
    const float s = scale();
    const Vec2 size = Canvas::kReferenceResolution * s;
    return {(static_cast<float>(width) - size.x) / 2, bottomInset + (Above(*this) - size.y) / 2,
            size.x, size.y};
}

}  // namespace qw
