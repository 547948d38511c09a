/*
 * Clears the draw list, then walks each canvas and has its graphics draw through a context that
 * holds the canvas's scale. Begin sets matrix, rectangle, alpha and clip before each Draw. Matrix
 * and clip must be flipped by the same height, or the two would part.
 */
#include "engine/ui/ui_renderer.hpp"

#include "engine/core/world.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/ui_components.hpp"
#include "engine/ui/ui_tree.hpp"

namespace qw {

void UiRenderer::Build(const World& world, DrawList& out) {
    out.Clear();
    const std::vector<Canvas*> canvases = Canvas::FindAll(world);
    if (canvases.empty()) return;
    out.width = canvases.front()->screenWidth();
    out.height = canvases.front()->screenHeight();

    for (Canvas* canvas : canvases) {
        const float height = static_cast<float>(canvas->screenHeight());
        // Screen (y up) to window (y down).
        Affine2 flip;
        // Maps y to height - y: in a window 720 high, 100 becomes 620.
        flip.d = -1;
        flip.ty = height;
        UiDrawContext ctx(out, canvas->scaleFactor());
        UiTreeWalker::Walk(*canvas, [&](const UiNode& node) {
            // Alpha is a product of factors from 0 to 1, so it cannot rise again further down.
            if (node.alpha <= 0) return false;  // nothing below shows
            Rect windowClip;
            if (node.clipped)
                windowClip = {node.clip.x, height - (node.clip.y + node.clip.h), node.clip.w,
                              node.clip.h};
            for (Graphic* g : node.ui->graphics) {
                if (!g->enabled()) continue;
                ctx.Begin(flip * node.localToScreen, node.rect, node.alpha,
                          node.clipped ? &windowClip : nullptr);
                g->Draw(ctx);
            }
            return true;
        });
    }
}

}  // namespace qw
