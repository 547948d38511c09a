#pragma once
// The small behaviours of the demo scene.
#include <string>
#include <string_view>

#include "engine/animation/animation_event_receiver.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/input/gestures.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"

namespace qw::demo {

// Counts the taps of the button on its object, shows the count and plays a sound.
class TapCounter : public Component {
  public:
    Handle<Text> label;
    AudioClipPtr sound;
    int count() const { return count_; }

  protected:
    void OnCreate() override;

  private:
    void OnClick();
    int count_ = 0;
};

// Pinch to zoom (between minZoom and maxZoom) and drag to pan the content inside the
// object's rectangle, which the content always covers. Fingers that start over the object
// or its content drive it.
class PinchZoom : public Component {
  public:
    Handle<RectTransform> content;  // anchored and pivoted at the centre
    Handle<Text> label;             // shows the zoom
    float minZoom = 1;
    float maxZoom = 2;

    float zoom() const { return zoom_; }
    Vec2 offset() const { return offset_; }
    // Back to the whole picture over `seconds`.
    void Reset(float seconds);

  protected:
    void OnCreate() override;
    void OnUpdate() override;

  private:
    void Apply();
    void ClampOffset();

    FingerFilter filter_;
    float zoom_ = 1;
    Vec2 offset_;
    float resetZoom_ = 1;
    Vec2 resetOffset_;
    float resetK_ = 0;
};

// Shows an image's fill amount as a percentage.
class FillPercent : public Component {
  public:
    Handle<Image> source;
    Handle<Text> label;

  protected:
    void OnLateUpdate() override;

  private:
    int shown_ = -1;
};

// Counts the "OnPulse" events of the animation on its object and flashes a label.
class PulseCounter : public Component, public AnimationEventReceiver {
  public:
    static constexpr const char* kEvent = "OnPulse";
    Handle<Text> label;
    int count() const { return count_; }
    void OnAnimationEvent(std::string_view name) override;

  private:
    int count_ = 0;
};

}  // namespace qw::demo
