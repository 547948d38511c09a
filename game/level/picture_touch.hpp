#pragma once
// Zoom and pan of a picture's frame: PictureTouch turns the fingers' pinch and drag into
// scale (1 to 2) and position, kept within bounds; PictureSyncTransform mirrors the touched
// picture onto the other one, so that both show the same part of the scene. On a desktop the
// mouse wheel and a trackpad's pinch zoom the picture under the pointer about that point, as
// a pinch there would, and a drag with the mouse pans it.
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/input/gestures.hpp"

namespace qw::game {

class PictureTouch : public Component {
  public:
    static constexpr float kMinScale = 1;
    static constexpr float kMaxScale = 2;
    // The zoom of one wheel step away from the user (a step toward the user undoes it).
    static constexpr float kWheelStepScale = 1.15f;

    FingerFilter Use{true};  // ignores fingers that started over other UI
    // The camera the picture's canvas is seen through; the UI has none (screen overlay).
    const void* cam = nullptr;
    Vec2 pictureSize;  // the picture's own size, taken at start

    // Moves the picture so that the screen point under centre stays there while the picture
    // is scaled by pinchScale.
    virtual void TranslateUI(float pinchScale, Vec2 pinchScreenCenter);

  protected:
    void OnFirstFrame() override;
    void OnUpdate() override;

  private:
    // Scales by p about the screen point, within kMinScale to kMaxScale.
    void ZoomAbout(float p, Vec2 screenPoint);
    // The wheel's and the trackpad's zoom of this frame, when the pointer is over this picture.
    bool DesktopZoom();
    void TranslateUI(Vec2 screenDelta);
    void MoveToScreenPoint(Vec2 screenPoint);
    void KeepInBounds();
};

class PictureSyncTransform : public Component {
  public:
    PictureSyncTransform* target = nullptr;  // the other picture's component
    bool isSelected = false;

    // A finger selected this picture; only one picture of the pair drives at a time.
    void OnSelected();
    // The finger was lifted.
    void OnUp();
    // Puts the other picture where this one is now (a zoom without fingers selects nothing).
    void PushToTarget();

  protected:
    void OnUpdate() override;
};

}  // namespace qw::game
