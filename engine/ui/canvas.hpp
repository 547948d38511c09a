#pragma once
// Canvas: the root of a UI tree, drawn over the whole window.
//
// The UI is laid out at a reference resolution (1080 x 1920, portrait) and scaled to fit the
// window: the scale factor is min(width / 1080, height / 1920) and the reference rectangle is
// centred, leaving bars on the two sides that do not fit. The canvas object's own transform
// carries that scale and the window centre, so UI world space is screen space: window pixels
// with the origin at the bottom-left and y up. A RectTransform's world position is its screen
// position.
//
// A bottom inset (window pixels) keeps a strip along the window's bottom edge for something the
// canvas must not lie under, a banner ad: the reference rectangle is then fitted and centred in
// the window above the strip.
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace qw {

class RectTransform;

class Canvas : public Component {
  public:
    static constexpr Vec2 kReferenceResolution{1080, 1920};

    // A root object with a RectTransform and a Canvas, sized for a reference-size window.
    static Canvas* Create(World& world, std::string name = "Canvas");
    // The active canvases at the roots of the world's scene (or highest in their subtrees),
    // in scene order. Canvases nested inside another canvas are part of that canvas's tree.
    static std::vector<Canvas*> FindAll(const World& world);
    // Sets the window size on every canvas of the world (the platform calls it each frame).
    static void SetScreenSizeAll(const World& world, int width, int height);

    // The window size in pixels. Lays the canvas out for it.
    void SetScreenSize(int width, int height);
    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }
    float scaleFactor() const { return scaleFactor_; }
    // The strip kept free along the window's bottom edge, in window pixels (0 to the window's
    // height). Lays the canvas out for it.
    void SetBottomInset(float pixels);
    float bottomInset() const { return bottomInset_; }
    RectTransform& rectTransform() const;

    // Screen space (y up) to window pixels (y down) and back.
    Vec2 ScreenToWindow(Vec2 screen) const {
        return {screen.x, static_cast<float>(screenHeight_) - screen.y};
    }
    Vec2 WindowToScreen(Vec2 window) const {
        return {window.x, static_cast<float>(screenHeight_) - window.y};
    }

  protected:
    void OnCreate() override;

  private:
    void Layout();

    int screenWidth_ = static_cast<int>(kReferenceResolution.x);
    int screenHeight_ = static_cast<int>(kReferenceResolution.y);
    float scaleFactor_ = 1;
    float bottomInset_ = 0;
};

}  // namespace qw
