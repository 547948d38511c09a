/*
 * Draws part of a texture as one quad, flipping y-up uvRect into downward-growing v.
 */
#include "engine/ui/raw_image.hpp"

namespace qw {

void RawImage::Draw(UiDrawContext& ctx) {
    const UvBox uv{uvRect.x, 1 - uvRect.y, uvRect.x + uvRect.w, 1 - (uvRect.y + uvRect.h)};
    ctx.mesh().AddQuad(ctx.rect(), uv);
    ctx.Emit(texture, TintedColor());
}

}  // namespace qw
