/*
 * Turns a graphic's local mesh into draw-list triangles in window pixels. After Begin, a graphic
 * fills the context's mesh and calls Emit, which transforms the vertices, applies the canvas-group
 * alpha and filters triangles against the clip rectangle. Emit does not clear the mesh, so a
 * second call would send the same triangles again.
 */
#include "engine/ui/graphic.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_components.hpp"

namespace qw {

RectTransform* Graphic::rectTransform() const {
    return UiComponents::Of(gameObject()).rectTransform;
}

Vec2 UiDrawContext::localPixelSize() const {
    // (a, b) is where the local x unit vector lands, so its length is the scale even under
    // rotation; 2 pixels per unit gives 0.5.
    const float alongX = std::hypot(toWindow_.a, toWindow_.b);  // window pixels per local unit
    const float alongY = std::hypot(toWindow_.c, toWindow_.d);
    return {alongX > 0 ? 1 / alongX : 0, alongY > 0 ? 1 / alongY : 0};
}

void UiDrawContext::Emit(const std::shared_ptr<Texture>& texture, Color color) {
    if (mesh_.empty()) return;
    color.a *= alpha_;
    if (color.a <= 0) return;

    out_.clear();
    out_.reserve(mesh_.vertices.size());
    for (const UiVertex& v : mesh_.vertices) {
        const Vec3 p = toWindow_.Apply(Vec3{v.pos.x, v.pos.y, 0});
        out_.push_back(DrawVertex{{p.x, p.y}, color, v.uv});
    }

    const int* indices = mesh_.indices.data();
    int indexCount = static_cast<int>(mesh_.indices.size());
    if (clip_) {
        // Keeps the triangles that reach into the clip rectangle; the renderer clips the rest.
        const Rect& c = *clip_;
        outIndices_.clear();
        for (int i = 0; i + 2 < indexCount; i += 3) {
            float minX = out_[indices[i]].pos.x, maxX = minX;
            float minY = out_[indices[i]].pos.y, maxY = minY;
            for (int k = 1; k < 3; ++k) {
                const Vec2 p = out_[indices[i + k]].pos;
                minX = std::min(minX, p.x);
                maxX = std::max(maxX, p.x);
                minY = std::min(minY, p.y);
                maxY = std::max(maxY, p.y);
            }
            // Tests the triangle's bounding box: with a clip from x 0 to 100, one spanning 120 to
            // 150 is dropped and one spanning 90 to 150 stays whole.
            if (maxX < c.x || minX > c.x + c.w || maxY < c.y || minY > c.y + c.h) continue;
            outIndices_.insert(outIndices_.end(), indices + i, indices + i + 3);
        }
        if (outIndices_.empty()) return;
        indices = outIndices_.data();
        indexCount = static_cast<int>(outIndices_.size());
    }
    // The full vertex array is passed even after triangles were dropped, because the kept indices
    // still refer to it.
    list_.Add(texture, out_.data(), static_cast<int>(out_.size()), indices, indexCount, clip_);
}

}  // namespace qw
