/*
 * Computes UI rectangles from anchors, pivot and sizeDelta, and keeps anchored positions steady
 * when these change. Rectangles are not cached: rect() asks ParentRect, which climbs the parents
 * until one has no RectTransform. The setters change fields through ChangeLayout, which rewrites
 * the local positions of the whole subtree.
 */
#include "engine/ui/rect_transform.hpp"

#include <utility>
#include <vector>

#include "engine/core/game_object.hpp"

namespace qw {
namespace {

Vec2 Mul(Vec2 a, Vec2 b) {
    return {a.x * b.x, a.y * b.y};
}

float& AxisOf(Vec2& v, RectTransform::Axis axis) {
    return axis == RectTransform::Axis::Horizontal ? v.x : v.y;
}

// Walks on through objects that have no RectTransform, since descendants below them may have one.
void CollectLayout(GameObject& obj, std::vector<std::pair<RectTransform*, Vec2>>& out) {
    if (auto* rt = obj.GetComponent<RectTransform>()) out.emplace_back(rt, rt->anchoredPosition());
    for (std::size_t i = 0; i < obj.childCount(); ++i) CollectLayout(*obj.child(i), out);
}

}  // namespace

// Anchored positions are derived from the layout, so they must be read before the change and
// written back after it. If a parent with a centred pivot grows from 100 to 200 wide, a child
// anchored to its right edge at -10 moves from local x 40 to 90.
template <class F>
void RectTransform::ChangeLayout(F&& change) {
    std::vector<std::pair<RectTransform*, Vec2>> kept;
    CollectLayout(gameObject(), kept);
    change();
    for (auto& [rt, pos] : kept) rt->SetAnchoredPosition(pos);
}

void RectTransform::SetAnchorMin(Vec2 v) {
    if (v == anchorMin_) return;
    ChangeLayout([&] { anchorMin_ = v; });
}

void RectTransform::SetAnchorMax(Vec2 v) {
    if (v == anchorMax_) return;
    ChangeLayout([&] { anchorMax_ = v; });
}

// Sets both anchors in one change, so the subtree is walked once.
void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    if (min == anchorMin_ && max == anchorMax_) return;
    ChangeLayout([&] {
        anchorMin_ = min;
        anchorMax_ = max;
    });
}

void RectTransform::SetPivot(Vec2 v) {
    if (v == pivot_) return;
    ChangeLayout([&] { pivot_ = v; });
}

void RectTransform::SetSizeDelta(Vec2 v) {
    if (v == sizeDelta_) return;
    ChangeLayout([&] { sizeDelta_ = v; });
}

Rect RectTransform::ParentRect() const {
    const GameObject* parent = gameObject().parent();
    if (!parent) return {};
    const auto* prt = parent->GetComponent<RectTransform>();
    return prt ? prt->rect() : Rect{};
}

// With a parent 400 wide, anchors 0 and 1 and sizeDelta -20, the width is 380 and x is -190 for a
// centred pivot. The size is not clamped and can be negative.
Rect RectTransform::ComputeRect(const Rect& parentRect) const {
    const Vec2 size{parentRect.w * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
                    parentRect.h * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vec2 RectTransform::AnchorReference(const Rect& parentRect) const {
    const Vec2 a{Lerp(anchorMin_.x, anchorMax_.x, pivot_.x),
                 Lerp(anchorMin_.y, anchorMax_.y, pivot_.y)};
    return {parentRect.x + parentRect.w * a.x, parentRect.y + parentRect.h * a.y};
}

Vec2 RectTransform::anchoredPosition() const {
    return transform().localPosition().xy() - AnchorReference(ParentRect());
}

// Keeps z, which the layout does not use.
void RectTransform::SetAnchoredPosition(Vec2 v) {
    const Vec2 p = AnchorReference(ParentRect()) + v;
    const Vec3 old = transform().localPosition();
    transform().SetLocalPosition({p.x, p.y, old.z});
}

Vec2 RectTransform::offsetMin() const {
    return anchoredPosition() - Mul(sizeDelta_, pivot_);
}

Vec2 RectTransform::offsetMax() const {
    return anchoredPosition() + Mul(sizeDelta_, Vec2{1 - pivot_.x, 1 - pivot_.y});
}

// Moves only the lower-left corner. With pivot 0.5, sizeDelta 100 and position 0, the offsets are
// -50 and 50; setting -30 gives d 20, sizeDelta 80 and position 10, so the upper offset stays 50.
// The position is worked out first, because it depends on the old size, and written last, because
// SetSizeDelta restores the old one.
void RectTransform::SetOffsetMin(Vec2 v) {
    const Vec2 d = v - offsetMin();
    const Vec2 pos = anchoredPosition() + Mul(d, Vec2{1 - pivot_.x, 1 - pivot_.y});
    SetSizeDelta(sizeDelta_ - d);
    SetAnchoredPosition(pos);
}

// The mirror case: the position shifts by d * pivot, which holds the lower-left corner still.
void RectTransform::SetOffsetMax(Vec2 v) {
    const Vec2 d = v - offsetMax();
    const Vec2 pos = anchoredPosition() + Mul(d, pivot_);
    SetSizeDelta(sizeDelta_ + d);
    SetAnchoredPosition(pos);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const Rect parent = ParentRect();
    const bool h = axis == Axis::Horizontal;
    const float parentSize = h ? parent.w : parent.h;
    const float span = h ? anchorMax_.x - anchorMin_.x : anchorMax_.y - anchorMin_.y;
    Vec2 delta = sizeDelta_;
    // Under a parent 400 wide with anchors 0.25 and 0.75, a size of 150 needs a delta of 150 - 200
    // = -50.
    AxisOf(delta, axis) = size - parentSize * span;
    SetSizeDelta(delta);
}

void RectTransform::GetLocalCorners(Vec3 (&corners)[4]) const {
    const Rect r = rect();
    corners[0] = {r.x, r.y, 0};
    corners[1] = {r.x, r.y + r.h, 0};
    corners[2] = {r.x + r.w, r.y + r.h, 0};
    corners[3] = {r.x + r.w, r.y, 0};
}

void RectTransform::GetWorldCorners(Vec3 (&corners)[4]) const {
    GetLocalCorners(corners);
    const Affine2 m = transform().LocalToWorld();
    for (Vec3& c : corners) c = m.Apply(c);
}

GameObject* CreateUiObject(GameObject& parent, std::string name, bool active) {
    // Built inactive so that hooks running on activation already see the RectTransform.
    GameObject* obj = parent.AddChild(std::move(name), false);
    obj->AddComponent<RectTransform>();
    if (active) obj->SetActive(true);
    return obj;
}

}  // namespace qw
