/*
 * Turns a label into a rasterizer request, gets one texture for it and draws that as a single
 * aligned quad. Prepare and Draw both build their request with MakeRequest, and the request is the
 * key by which textures are compared. Draw tries the texture it holds, then the prepared ones, and
 * rasterizes last.
 */
#include "engine/ui/text.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"

namespace qw {
namespace {

int Column(TextAnchor a) {
    // Relies on the enum listing its anchors row by row, three to a row: MiddleRight is 5, so its
    // column is 5 % 3 = 2 and its row is 5 / 3 = 1.
    return static_cast<int>(a) % 3;  // 0 left, 1 centre, 2 right
}
int Row(TextAnchor a) {
    return static_cast<int>(a) / 3;  // 0 upper, 1 middle, 2 lower
}

// The window pixels per UI unit the label is drawn at: the scale of the outermost canvas above
// it (a canvas inside another is drawn as part of it); 0 outside any canvas.
float DrawnPixelScale(const GameObject& obj) {
    float scale = 0;
    // The walk goes on to the root after a canvas is found, so a higher canvas overwrites the
    // scale of a lower one.
    for (const GameObject* at = &obj; at; at = at->parent())
        if (const auto* canvas = at->GetComponent<Canvas>()) scale = canvas->scaleFactor();
    return scale;
}

}  // namespace

TextRequest Text::MakeRequest(const std::string& shownText, float pixelScale,
                              float rectWidth) const {
    TextRequest r;
    r.font = font;
    // Rounds to whole pixels, at least 1: fontSize 40 at scale 1.26 gives 50.4, so 50.
    r.size = std::max(1, static_cast<int>(std::lround(static_cast<float>(fontSize) * pixelScale)));
    r.text = shownText;
    // 0 stands for no wrapping, so in Wrap mode an empty rectangle must still ask for a width of
    // 1.
    r.wrapWidth =
        horizontalOverflow == HorizontalWrapMode::Wrap ? std::max(1.f, rectWidth * pixelScale) : 0;
    const int col = Column(alignment);
    r.align = col == 0 ? HorizontalAlign::Left
                       : (col == 1 ? HorizontalAlign::Center : HorizontalAlign::Right);
    return r;
}

Vec2 Text::PreferredSize() const {
    auto* rasterizer = world().service<TextRasterizer>();
    if (!rasterizer || text.empty()) return {};
    const auto* rt = rectTransform();
    const float width = rt ? rt->rect().w : 0;
    // At scale 1 a pixel equals a UI unit, so the measured size needs no conversion.
    return rasterizer->Measure(MakeRequest(text, 1, width));
}

bool Text::Prepare() {
    return Prepare(text);
}

bool Text::Prepare(const std::string& shownText) {
    auto* rasterizer = world().service<TextRasterizer>();
    const float scale = DrawnPixelScale(gameObject());
    if (!rasterizer || shownText.empty() || scale <= 0) return false;
    const auto* rt = rectTransform();
    TextRequest request = MakeRequest(shownText, scale, rt ? rt->rect().w : 0);
    // cached_ is set even when rasterizing failed, so an equal request counts only together with a
    // texture.
    if (texture_ && request == cached_) return false;
    for (const Prepared& p : prepared_)
        if (p.request == request) return false;
    std::shared_ptr<Texture> made = rasterizer->Rasterize(request);
    if (!made) return false;
    prepared_.insert(prepared_.begin(), Prepared{std::move(request), std::move(made)});
    if (prepared_.size() > kMaxPrepared) prepared_.pop_back();
    return true;
}

std::shared_ptr<Texture> Text::TakePrepared(const TextRequest& request) {
    for (auto it = prepared_.begin(); it != prepared_.end(); ++it) {
        if (!(it->request == request)) continue;
        // The texture is moved out before erase destroys its entry.
        std::shared_ptr<Texture> made = std::move(it->texture);
        prepared_.erase(it);
        return made;
    }
    return nullptr;
}

void Text::Draw(UiDrawContext& ctx) {
    auto* rasterizer = world().service<TextRasterizer>();
    const float scale = ctx.pixelScale();
    if (!rasterizer || text.empty() || scale <= 0) return;
    const Rect& rect = ctx.rect();
    const TextRequest request = MakeRequest(text, scale, rect.w);
    // After a failed rasterization texture_ stays null, so the next draw tries again.
    if (!texture_ || !(request == cached_)) {
        texture_ = TakePrepared(request);
        if (!texture_) texture_ = rasterizer->Rasterize(request);
        cached_ = request;
    }
    if (!texture_ || texture_->width <= 0 || texture_->height <= 0) return;

    // Back from pixels to UI units: a texture 300 pixels wide at scale 1.5 covers 200 units.
    const float w = static_cast<float>(texture_->width) / scale;
    const float h = static_cast<float>(texture_->height) / scale;
    const int col = Column(alignment), row = Row(alignment);
    // Text larger than the rectangle is not shrunk: centred, 140 units in a width of 100 start 20
    // to the left of it.
    const float x =
        col == 0 ? rect.x : (col == 1 ? rect.x + (rect.w - w) / 2 : rect.x + rect.w - w);
    const float y =
        row == 0 ? rect.y + rect.h - h : (row == 1 ? rect.y + (rect.h - h) / 2 : rect.y);
    ctx.mesh().AddQuad({x, y, w, h}, UvBox{});
    ctx.Emit(texture_, TintedColor());
}

}  // namespace qw
