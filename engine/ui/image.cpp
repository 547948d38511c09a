/*
 * Builds the triangles of an image and sends them to the draw list. Image::Draw passes the
 * context's rectangle, the pivot and the pixel size to BuildImageMesh, which works out the
 * sprite's texture box, fits the aspect ratio where that applies and hands over to one builder per
 * image type. The builders append to the mesh in the rectangle's local space and know nothing of
 * the window or the clip; Emit deals with both afterwards. An image with nothing to show leaves
 * the mesh empty, and Emit then draws nothing.
 */
#include "engine/ui/image.hpp"

#include <algorithm>
#include <cmath>

#include "engine/ui/rect_transform.hpp"

namespace qw {
namespace {

// The sprite's rect is in texture pixels with v growing downward, so its bottom edge has the
// larger v: y 20 and height 30 in a texture 100 high give bottom 0.5 and top 0.2. Without a usable
// texture the default box is returned, which also avoids a division by zero.
UvBox SpriteUv(const Sprite* sprite) {
    if (!sprite || !sprite->texture || sprite->texture->width <= 0 || sprite->texture->height <= 0)
        return {};
    const float tw = static_cast<float>(sprite->texture->width);
    const float th = static_cast<float>(sprite->texture->height);
    const Rect& r = sprite->rect;
    return {r.x / tw, (r.y + r.h) / th, (r.x + r.w) / tw, r.y / th};
}

// Shrinks one side and shares the spare room out by the pivot. A 200x100 sprite in a 100x100
// rectangle gets height 50 and, with pivot.y 0.5, moves up by 25. Empty sizes return the rectangle
// unchanged, as they have no ratio.
Rect FitAspect(const Rect& rect, Vec2 pivot, Vec2 spriteSize) {
    if (spriteSize.x <= 0 || spriteSize.y <= 0 || rect.w <= 0 || rect.h <= 0) return rect;
    const float spriteRatio = spriteSize.x / spriteSize.y;
    const float rectRatio = rect.w / rect.h;
    Rect r = rect;
    if (spriteRatio > rectRatio) {
        r.h = rect.w / spriteRatio;
        r.y += (rect.h - r.h) * pivot.y;
    } else {
        r.w = rect.h * spriteRatio;
        r.x += (rect.w - r.w) * pivot.x;
    }
    return r;
}

void BuildSliced(const Sprite& sprite, const Rect& rect, bool fillCenter, UiMesh& out) {
    const UvBox uv = SpriteUv(&sprite);
    const SpriteBorder& b = sprite.border;
    const float tw = static_cast<float>(sprite.texture->width);
    const float th = static_cast<float>(sprite.texture->height);
    // Borders that do not fit shrink together.
    float left = b.left, right = b.right, bottom = b.bottom, top = b.top;
    // Both borders shrink by one factor, which keeps their proportion: 30 and 10 in a width of 20
    // become 15 and 5, and the middle column vanishes.
    if (left + right > rect.w && left + right > 0) {
        const float k = rect.w / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > rect.h && bottom + top > 0) {
        const float k = rect.h / (bottom + top);
        bottom *= k;
        top *= k;
    }
    const float xs[4] = {rect.x, rect.x + left, rect.x + rect.w - right, rect.x + rect.w};
    const float ys[4] = {rect.y, rect.y + bottom, rect.y + rect.h - top, rect.y + rect.h};
    // Texture cuts use the unshrunk borders, so a border that had to shrink shows its whole
    // picture squeezed, not cropped.
    const float us[4] = {uv.left, uv.left + b.left / tw, uv.right - b.right / tw, uv.right};
    const float vs[4] = {uv.bottom, uv.bottom - b.bottom / th, uv.top + b.top / th, uv.top};
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            if (i == 1 && j == 1 && !fillCenter) continue;
            const Rect cell{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
            if (cell.w <= 0 || cell.h <= 0) continue;
            out.AddQuad(cell, UvBox{us[i], vs[j], us[i + 1], vs[j + 1]});
        }
    }
}

Vec2 Rotate90(Vec2 v, bool clockwise) {
    return clockwise ? Vec2{v.y, -v.x} : Vec2{-v.y, v.x};
}

// A sweep of amount (0..1) of a full turn about the centre, as a triangle fan over the
// rectangle's outline. Angles are measured in the rectangle's normalised square, so each
// quarter of the amount covers exactly one quadrant of the rectangle.
void BuildRadial(const Rect& rect, const UvBox& uv, int origin, bool clockwise, float amount,
                 UiMesh& out) {
    // Points here lie in a square from -1 to 1 with y up; each origin is the middle of an edge, in
    // the order bottom, right, top, left. Nine outline points suffice: the start plus at most two
    // for each of four quadrants.
    static constexpr Vec2 kOrigins[4] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    Vec2 outline[9];
    int n = 0;
    Vec2 a = kOrigins[std::clamp(origin, 0, 3)];
    outline[n++] = a;
    float left = amount * 4;  // quadrants still to sweep
    for (int q = 0; q < 4 && left > 0; ++q, left -= 1) {
        const Vec2 b = Rotate90(a, clockwise);
        const Vec2 corner = a + b;
        // A full quadrant runs from edge middle a through the corner to the next edge middle b.
        if (left >= 1) {
            outline[n++] = corner;
            outline[n++] = b;
        } else {
            // The last, partial quadrant ends where the sweep's ray meets the outline. Up to 45
            // degrees that is on a's edge, beyond it on b's. An amount of 0.3 leaves 0.2 of a
            // quadrant after the first, so 18 degrees, and the point is a + 0.325 * b.
            const float deg = left * 90;
            if (deg < 45) {
                outline[n++] = a + b * std::tan(deg * kDegToRad);
            } else if (deg == 45) {
                outline[n++] = corner;
            } else {
                outline[n++] = corner;
                outline[n++] = b + a * std::tan((90 - deg) * kDegToRad);
            }
        }
        a = b;
    }
    auto vertex = [&](Vec2 p) {
        const float nx = (p.x + 1) * 0.5f, ny = (p.y + 1) * 0.5f;
        return UiVertex{{rect.x + rect.w * nx, rect.y + rect.h * ny}, uv.At(nx, ny)};
    };
    // Indices are offset by the vertices already in the mesh. The centre comes first, and each
    // neighbouring pair of outline points forms a triangle with it.
    const int base = static_cast<int>(out.vertices.size());
    out.vertices.push_back(vertex({0, 0}));
    for (int i = 0; i < n; ++i) out.vertices.push_back(vertex(outline[i]));
    for (int i = 1; i < n; ++i) {
        out.indices.push_back(base);
        out.indices.push_back(base + i);
        out.indices.push_back(base + i + 1);
    }
}

// Cuts the rectangle and its texture box by the same fractions, so the picture is revealed rather
// than squeezed: 0.25 from the right shows the part from 0.75 to 1.
void BuildFilled(const Image& image, const Rect& rect, const UvBox& uv, UiMesh& out) {
    const float f = std::clamp(image.fillAmount, 0.f, 1.f);
    if (f <= 0) return;
    switch (image.fillMethod) {
        case Image::FillMethod::Horizontal:
            if (image.fillOrigin == Image::Right) {
                out.AddSubQuad(rect, uv, 1 - f, 0, 1, 1);
            } else {
                out.AddSubQuad(rect, uv, 0, 0, f, 1);
            }
            break;
        case Image::FillMethod::Vertical:
            if (image.fillOrigin == Image::Top) {
                out.AddSubQuad(rect, uv, 0, 1 - f, 1, 1);
            } else {
                out.AddSubQuad(rect, uv, 0, 0, 1, f);
            }
            break;
        case Image::FillMethod::Radial360:
            if (f >= 1) {
                out.AddQuad(rect, uv);
            } else {
                BuildRadial(rect, uv, image.fillOrigin, image.fillClockwise, f, out);
            }
            break;
    }
}

// Tiles of size tile over rect, one corner at origin, cut at the rectangle's edges. A tile
// smaller than 1/kMaxTilesPerSide of the rectangle is drawn at that size instead, so that the
// mesh stays small whatever the sizes.
//
// Where a tile meets the next one inside the rectangle, it reaches `overlap` further (its whole
// picture stretched over it), so that a renderer which rounds each tile's edges to whole pixels
// on its own leaves no bare pixel between them; the next tile is drawn over the extra part.
void BuildTiled(const Rect& rect, const UvBox& uv, Vec2 origin, Vec2 tile, Vec2 overlap,
                UiMesh& out) {
    constexpr float kMaxTilesPerSide = 64;
    if (rect.w <= 0 || rect.h <= 0) return;
    // Runs after the empty-rectangle check, so both tile sizes are above zero before the divisions
    // and loops below.
    tile.x = std::max(tile.x, rect.w / kMaxTilesPerSide);
    tile.y = std::max(tile.y, rect.h / kMaxTilesPerSide);
    // Steps back from the origin to the last tile edge at or before the rectangle's start. For a
    // rectangle from 0 to 100, origin 50 and tile 30, that is -10, so tiles start at -10, 20, 50
    // and 80.
    const float x0 = origin.x + std::floor((rect.x - origin.x) / tile.x) * tile.x;
    const float y0 = origin.y + std::floor((rect.y - origin.y) / tile.y) * tile.y;
    for (float y = y0; y < rect.y + rect.h; y += tile.y) {
        for (float x = x0; x < rect.x + rect.w; x += tile.x) {
            // The visible part of this tile as fractions of it; in that example the first tile
            // shows from 1/3 and the last up to 2/3.
            const float nx0 = std::max(0.f, (rect.x - x) / tile.x);
            const float ny0 = std::max(0.f, (rect.y - y) / tile.y);
            const float nx1 = std::min(1.f, (rect.x + rect.w - x) / tile.x);
            const float ny1 = std::min(1.f, (rect.y + rect.h - y) / tile.y);
            if (nx1 <= nx0 || ny1 <= ny0) continue;
            const float left = x + tile.x * nx0, bottom = y + tile.y * ny0;
            // The overlap stops at the rectangle's edge, so tiling never draws outside it.
            const float right = std::min(x + tile.x * nx1 + overlap.x, rect.x + rect.w);
            const float top = std::min(y + tile.y * ny1 + overlap.y, rect.y + rect.h);
            const Vec2 uvLo = uv.At(nx0, ny0), uvHi = uv.At(nx1, ny1);
            out.AddQuad({left, bottom, right - left, top - bottom},
                        UvBox{uvLo.x, uvLo.y, uvHi.x, uvHi.y});
        }
    }
}

}  // namespace

void BuildImageMesh(const Image& image, const Rect& rect, Vec2 pivot, UiMesh& out, Vec2 pixelSize) {
    const Sprite* sprite = image.sprite.get();
    const bool textured = sprite && sprite->texture;
    const UvBox uv = SpriteUv(textured ? sprite : nullptr);
    Rect r = rect;
    // Sliced and tiled images fill the whole rectangle, so preserveAspect has no effect on them.
    if (image.preserveAspect && textured && image.type != Image::Type::Sliced &&
        image.type != Image::Type::Tiled)
        r = FitAspect(rect, pivot, sprite->size());
    switch (image.type) {
        case Image::Type::Simple:
            out.AddQuad(r, uv);
            break;
        case Image::Type::Sliced:
            if (textured && !sprite->border.IsZero()) {
                BuildSliced(*sprite, r, image.fillCenter, out);
            } else {
                out.AddQuad(r, uv);
            }
            break;
        case Image::Type::Filled:
            BuildFilled(image, r, uv, out);
            break;
        case Image::Type::Tiled: {
            // Both axes of tileSize must be positive to count; if one is zero, the sprite's size
            // is used for both. With no texture either, the image falls back to one plain quad.
            const Vec2 tile = image.tileSize.x > 0 && image.tileSize.y > 0 ? image.tileSize
                              : textured                                   ? sprite->size()
                                                                           : Vec2{0, 0};
            if (tile.x <= 0 || tile.y <= 0) {
                out.AddQuad(r, uv);
            } else {
                BuildTiled(r, uv, {r.x + r.w * pivot.x, r.y + r.h * pivot.y}, tile, pixelSize, out);
            }
            break;
        }
    }
}

// Does nothing without a sprite or a RectTransform. The size is set through sizeDelta, so the
// anchors stay as they are.
void Image::SetNativeSize() {
    auto* rt = rectTransform();
    if (!rt || !sprite) return;
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, sprite->rect.w);
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, sprite->rect.h);
}

// Without a RectTransform the pivot is taken as the centre. A missing sprite passes a null
// texture, which gives the solid colour.
void Image::Draw(UiDrawContext& ctx) {
    const auto* rt = rectTransform();
    BuildImageMesh(*this, ctx.rect(), rt ? rt->pivot() : Vec2{0.5f, 0.5f}, ctx.mesh(),
                   ctx.localPixelSize());
    ctx.Emit(sprite ? sprite->texture : nullptr, TintedColor());
}

}  // namespace qw
