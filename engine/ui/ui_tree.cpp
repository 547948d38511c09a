/*
 * Computes the state each UI node inherits, for the walk that drawing and raycasting share.
 * MakeRoot starts from the canvas object's world matrix; MakeChild then extends the parent's state
 * one level at a time. ChildBase runs between the two levels and adds the node's own mask, so a
 * mask clips its children but not the graphics on its own object.
 */
#include "engine/ui/ui_tree.hpp"

#include <algorithm>

#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/rect_mask.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_components.hpp"

namespace qw {
namespace {

void ApplyGroups(const UiComponents& ui, UiNode& node) {
    for (const CanvasGroup* g : ui.groups) {
        if (!g->enabled()) continue;
        // Clamping lets a group only dim: 0.5 under 0.5 gives 0.25, while 3 counts as 1.
        node.alpha *= std::clamp(g->alpha, 0.f, 1.f);
        node.blocksRaycasts = node.blocksRaycasts && g->blocksRaycasts;
        node.interactable = node.interactable && g->interactable;
    }
}

}  // namespace

Rect ScreenBounds(const Affine2& m, const Rect& r) {
    // Under a rotation or a negative scale any corner can be the extreme one, so all four are
    // mapped: a square of side 10 turned by 45 degrees gets bounds of about 14.1 by 14.1.
    const Vec3 c[4] = {m.Apply({r.x, r.y, 0}), m.Apply({r.x + r.w, r.y, 0}),
                       m.Apply({r.x + r.w, r.y + r.h, 0}), m.Apply({r.x, r.y + r.h, 0})};
    float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
    for (int i = 1; i < 4; ++i) {
        minX = std::min(minX, c[i].x);
        maxX = std::max(maxX, c[i].x);
        minY = std::min(minY, c[i].y);
        maxY = std::max(maxY, c[i].y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    // Rectangles that don't meet give size 0, not a negative one: spans 0 to 10 and 20 to 30 have
    // x0 = 20 and x1 = 10. The walk skips the children on such a clip.
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

bool UiTreeWalker::MakeRoot(const Canvas& canvas, UiNode& root) {
    GameObject& obj = canvas.gameObject();
    if (!obj.activeInHierarchy() || obj.isDestroying()) return false;
    root.object = &obj;
    root.localToScreen = obj.transform().LocalToWorld();
    const UiComponents& ui = UiComponents::Of(obj);
    root.ui = &ui;
    root.rect = ui.rectTransform ? ui.rectTransform->rect() : Rect{};
    ApplyGroups(ui, root);
    return true;
}

bool UiTreeWalker::MakeChild(const UiNode& parent, GameObject& obj, UiNode& child) {
    if (!obj.activeInHierarchy() || obj.isDestroying()) return false;
    // The copy must come first: it brings down alpha, flags and clip, and the lines below replace
    // or narrow them.
    child = parent;
    child.object = &obj;
    child.localToScreen = parent.localToScreen * obj.transform().LocalMatrix();
    const UiComponents& ui = UiComponents::Of(obj);
    child.ui = &ui;
    // Laid out against the parent's computed rectangle, so an object without RectTransform gives
    // its children a zero rectangle to work from.
    child.rect = ui.rectTransform ? ui.rectTransform->ComputeRect(parent.rect) : Rect{};
    ApplyGroups(ui, child);
    return true;
}

UiNode UiTreeWalker::ChildBase(const UiNode& node) {
    UiNode base = node;
    const RectMask* mask = node.ui->mask;
    if (mask && mask->enabled()) {
        // A turned mask clips to its bounding box, which is larger than the mask itself.
        const Rect r = ScreenBounds(node.localToScreen, node.rect);
        base.clip = node.clipped ? Intersect(node.clip, r) : r;
        base.clipped = true;
    }
    return base;
}

}  // namespace qw
