/*
 * Walks the canvases with the same walker as the renderer and lets each hit overwrite the one
 * before, so the last in draw order remains.
 */
#include "engine/ui/ui_raycaster.hpp"

#include "engine/core/world.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/ui_components.hpp"
#include "engine/ui/ui_tree.hpp"

namespace qw {
namespace {

template <class F>
void ForEachHit(const World& world, Vec2 p, F&& onHit) {
    for (Canvas* canvas : Canvas::FindAll(world)) {
        UiTreeWalker::Walk(*canvas, [&](const UiNode& node) {
            // The flag is and-ed on the way down, so no descendant could turn it on again.
            if (!node.blocksRaycasts) return false;
            if (node.clipped && !node.clip.Contains(p)) return false;  // children clip inside
            const Affine2& m = node.localToScreen;
            if (m.Determinant() == 0) return false;  // collapsed, with everything below
            // In local space the rectangle is axis-aligned even when the object is turned.
            const Vec3 local = m.Inverse().Apply(Vec3{p.x, p.y, 0});
            for (Graphic* g : node.ui->graphics) {
                if (g->enabled() && g->raycastTarget && g->HitTest(local.xy(), node.rect))
                    onHit(UiRaycastHit{node.object, g});
            }
            // A miss here still leads to the children, which may reach outside their parent's
            // rectangle.
            return true;
        });
    }
}

}  // namespace

UiRaycastHit RaycastUi(const World& world, Vec2 screenPoint) {
    UiRaycastHit top;
    ForEachHit(world, screenPoint, [&](const UiRaycastHit& h) { top = h; });
    return top;
}

}  // namespace qw
