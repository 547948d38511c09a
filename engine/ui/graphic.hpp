#pragma once
// Graphic: the base of everything the UI draws (images, text, raw images). A graphic fills
// its object's RectTransform rectangle; the UI renderer asks it for triangles in draw order,
// and the event system asks it whether a point hits it.
#include <memory>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/ui/ui_mesh.hpp"

namespace qw {

class RectTransform;

// What a graphic needs to draw itself into the frame's draw list.
class UiDrawContext {
  public:
    UiDrawContext(DrawList& list, float pixelScale) : list_(list), pixelScale_(pixelScale) {}

    // Set by the renderer for each graphic.
    void Begin(const Affine2& localToWindow, const Rect& rect, float alpha, const Rect* clip) {
        toWindow_ = localToWindow;
        rect_ = rect;
        alpha_ = alpha;
        clip_ = clip;
        mesh_.Clear();
    }

    const Rect& rect() const { return rect_; }  // the graphic's local rectangle
    float alpha() const { return alpha_; }      // canvas-group alpha above the graphic
    // Window pixels per UI unit at the canvas (the canvas scale factor).
    float pixelScale() const { return pixelScale_; }
    // The length of one window pixel along the graphic's local x and y axes, in local units
    // (0 along an axis the graphic is squashed flat on).
    Vec2 localPixelSize() const;
    // Scratch mesh in the graphic's local space; Emit sends it to the draw list.
    UiMesh& mesh() { return mesh_; }

    // Maps the mesh to window pixels with one colour (the canvas-group alpha applied) and
    // appends it, clipped; triangles wholly outside the clip rectangle are dropped.
    void Emit(const std::shared_ptr<Texture>& texture, Color color);

  private:
    DrawList& list_;
    float pixelScale_;
    Affine2 toWindow_;
    Rect rect_;
    float alpha_ = 1;
    const Rect* clip_ = nullptr;
    UiMesh mesh_;
    std::vector<DrawVertex> out_;
    std::vector<int> outIndices_;
};

class Graphic : public Component {
  public:
    Color color = Color::White();
    bool raycastTarget = true;
    // A multiplier on color set by a Button's colour transition; color itself stays free for
    // tweens and scenes.
    Color tint = Color::White();

    Color TintedColor() const {
        return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
    }
    RectTransform* rectTransform() const;

    // Whether a point in local space (the graphic's rectangle given) takes a raycast.
    virtual bool HitTest(Vec2 localPoint, const Rect& rect) const {
        return rect.Contains(localPoint);
    }
    // Appends this graphic's triangles through the context.
    virtual void Draw(UiDrawContext& ctx) = 0;
};

}  // namespace qw
