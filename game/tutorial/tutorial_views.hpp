#pragma once
// The guides the first-level tutorial lays over the pictures, and the pieces they are made of.
//
//   TutorialTapView    a tapping hand (tapAni) over a difference
//   TutorialScaleView  a pinch-to-zoom gesture (scaleAni) that turns into a tapping hand
//                      (tapAni) once the picture it watches has been zoomed in
//   TutorialViewPair   the two copies of one guide, on picture A and on picture B
//   TutorialClickListener  on a guide that lies over something the player can touch: hands
//                      the pointer's press, release and tap on to that object
//
// The guides take no taps themselves: whatever they lie over is touched as if they were not
// there.
#include "engine/core/component.hpp"
#include "engine/core/event.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/events/pointer_events.hpp"

namespace qw::game {

class PictureArea;

struct TutorialViewPair {
    Handle<GameObject> viewA;  // the copy on picture A
    Handle<GameObject> viewB;  // the copy on picture B

    void SetActive(bool isActive) const;
};

class TutorialTapView : public Component {
  public:
    Handle<GameObject> tapAni;  // the animated hand

    void SetHandVisible(bool isVisiable);
};

class TutorialScaleView : public Component {
  public:
    Handle<GameObject> scaleAni;  // the pinch gesture
    Handle<GameObject> tapAni;    // the tapping hand that follows the zoom
    Handle<PictureArea> area;     // the picture whose zoom this copy watches

    void SetScaleVisible(bool isVisible);
    // The pinch gesture, where it was showing, gives way to the tapping hand.
    void CompleteScale();

  protected:
    void OnUpdate() override;
};

// Turns a guide's pose (a child drawn beside its point) towards the middle of the picture, so
// that it points at the difference from the side with room: from the right of a point in the
// left half, mirrored from the left of one in the right half.
class TutorialGuideSide : public Component {
  public:
    Handle<GameObject> pose;

  protected:
    void OnShow() override;
};

class TutorialClickListener : public Component,
                              public IPointerDownHandler,
                              public IPointerUpHandler,
                              public IPointerClickHandler {
  public:
    Handle<GameObject> forward;  // the object the pointer's events go on to
    Event<> EventOnClick;        // after a tap was handed on

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace qw::game
