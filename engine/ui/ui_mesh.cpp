/*
 * Appends quads as four corners and two triangles, using the same normalised coordinates for
 * position and texture; a whole quad is the part from 0 to 1.
 */
#include "engine/ui/ui_mesh.hpp"

namespace qw {

void UiMesh::AddQuad(const Rect& rect, const UvBox& uv) {
    AddSubQuad(rect, uv, 0, 0, 1, 1);
}

void UiMesh::AddSubQuad(const Rect& rect, const UvBox& uv, float nx0, float ny0, float nx1,
                        float ny1) {
    if (nx1 <= nx0 || ny1 <= ny0) return;
    auto at = [&](float nx, float ny) {
        return UiVertex{{rect.x + rect.w * nx, rect.y + rect.h * ny}, uv.At(nx, ny)};
    };
    // Indices count from the vertices already present: a second quad has base 4 and adds 4, 5, 6,
    // 4, 6, 7.
    const int base = static_cast<int>(vertices.size());
    vertices.push_back(at(nx0, ny1));  // top-left
    vertices.push_back(at(nx1, ny1));  // top-right
    vertices.push_back(at(nx1, ny0));  // bottom-right
    vertices.push_back(at(nx0, ny0));  // bottom-left
    for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(base + i);
}

}  // namespace qw
