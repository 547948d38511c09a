#pragma once
// RectTransform: the rectangle of a UI object, laid out in its parent's rectangle.
//
// The anchors (anchorMin, anchorMax) are normalised points of the parent's rectangle; the
// rectangle's size is the anchors' span of the parent plus sizeDelta. The pivot is the
// normalised point of the rectangle that sits at the object's local position, and the
// anchored position is that local position measured from the anchor reference point (the
// point between the anchors chosen by the pivot). The object's Transform stays the one
// source of truth for its position: anchoredPosition reads and writes localPosition, so moves
// of either kind agree.
//
// Changing the anchors, pivot or size keeps the anchored position of this object and of every
// descendant, as a layout does: children anchored to an edge follow that edge.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace qw {

class RectTransform : public Component {
  public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vec2 v);
    void SetAnchorMax(Vec2 v);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 v);
    void SetSizeDelta(Vec2 v);

    Vec2 anchoredPosition() const;
    void SetAnchoredPosition(Vec2 v);

    // The distances of the rectangle's lower-left and upper-right corners from their anchors.
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    void SetOffsetMin(Vec2 v);
    void SetOffsetMax(Vec2 v);

    // Sets the size along one axis, keeping the anchors (sizeDelta absorbs the difference).
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // The rectangle in local space: its minimum corner is -pivot * size.
    Rect rect() const { return ComputeRect(ParentRect()); }
    // The same, given the parent's rectangle (for walks that already know it).
    Rect ComputeRect(const Rect& parentRect) const;
    // Where the pivot sits in the parent's local space when anchoredPosition is zero.
    Vec2 AnchorReference(const Rect& parentRect) const;

    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vec3 (&corners)[4]) const;
    void GetLocalCorners(Vec3 (&corners)[4]) const;

    // The parent's rectangle; a zero rectangle at the parent's origin when the parent has no
    // RectTransform (or there is no parent).
    Rect ParentRect() const;

  private:
    template <class F>
    void ChangeLayout(F&& change);

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 sizeDelta_{100, 100};
};

// Creates a UI object (a GameObject with a RectTransform) as the last child of parent.
GameObject* CreateUiObject(GameObject& parent, std::string name, bool active = true);

}  // namespace qw
