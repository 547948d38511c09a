#pragma once
// Button: raises onClick when tapped while interactable, and tints its target graphic:
// the pressed colour while a pointer holds it down, the disabled colour while it is not
// interactable (its own flag, or a CanvasGroup above it). A button that is not interactable
// still takes its taps, so they do not reach the objects behind it.
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/math.hpp"
#include "engine/ui/events/pointer_events.hpp"
#include "engine/ui/graphic.hpp"

namespace qw {

struct ColorBlock {
    Color normalColor = Color::White();
    Color pressedColor{0.784f, 0.784f, 0.784f, 1};
    Color disabledColor{0.784f, 0.784f, 0.784f, 0.502f};
};

class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler {
  public:
    Event<> onClick;
    bool interactable = true;
    Handle<Graphic> targetGraphic;  // defaults to the graphic on the button's own object
    ColorBlock colors;

    bool IsInteractable() const;
    bool isPressed() const { return !pressedBy_.empty(); }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;

  protected:
    void OnCreate() override;
    void OnHide() override;
    void OnLateUpdate() override;

  private:
    void ApplyTint();
    std::vector<int> pressedBy_;  // pointer ids holding the button down
};

}  // namespace qw
