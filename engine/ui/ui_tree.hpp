#pragma once
// Walks a canvas's tree in draw order, carrying what each object inherits from above: its
// local-to-screen matrix, its rectangle, the canvas-group alpha and raycast settings, and
// the clip rectangle of the masks above it. Inactive objects and objects being destroyed
// are skipped with their subtrees, and so are subtrees clipped away entirely.
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"

namespace qw {

class Canvas;

struct UiComponents;

struct UiNode {
    GameObject* object = nullptr;
    const UiComponents* ui = nullptr;  // the object's UI components
    Affine2 localToScreen;
    Rect rect;                   // local rectangle (zero for an object without RectTransform)
    float alpha = 1;             // product of the canvas groups on the object and above it
    bool blocksRaycasts = true;  // no canvas group on the way turns raycasts off
    bool interactable = true;
    bool clipped = false;
    Rect clip;  // screen rectangle the object is clipped to, when clipped
};

// Screen-aligned bounding box of a local rectangle under a matrix.
Rect ScreenBounds(const Affine2& m, const Rect& local);
Rect Intersect(const Rect& a, const Rect& b);

class UiTreeWalker {
  public:
    // visit(const UiNode&) is called parent before children, siblings in order; it returns
    // false to skip the node's children. The tree must not change during the walk.
    template <class F>
    static void Walk(const Canvas& canvas, F&& visit) {
        UiNode root;
        if (!MakeRoot(canvas, root)) return;
        WalkFrom(root, visit);
    }

  private:
    static bool MakeRoot(const Canvas& canvas, UiNode& root);
    // Fills child from parent; false when the child is skipped with its subtree.
    static bool MakeChild(const UiNode& parent, GameObject& obj, UiNode& child);
    // The state parent passes down to its children (its mask, if any, applied).
    static UiNode ChildBase(const UiNode& node);

    template <class F>
    static void WalkFrom(const UiNode& node, F& visit) {
        if (!visit(node)) return;
        const UiNode base = ChildBase(node);
        if (base.clipped && (base.clip.w <= 0 || base.clip.h <= 0)) return;
        GameObject& obj = *node.object;
        for (std::size_t i = 0; i < obj.childCount(); ++i) {
            UiNode child;
            if (MakeChild(base, *obj.child(i), child)) WalkFrom(child, visit);
        }
    }
};

}  // namespace qw
