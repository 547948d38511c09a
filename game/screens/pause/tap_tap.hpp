#pragma once
// TapTap: a hidden area that raises EventTap on a quick run of taps: five presses, each within
// kWindow seconds of the one before (measured frame by frame). A longer gap starts the count
// again; the press after a completed run begins a new one.
#include "engine/core/component.hpp"
#include "engine/core/event.hpp"
#include "engine/ui/events/pointer_events.hpp"

namespace qw::game {

class TapTap : public Component, public IPointerDownHandler {
  public:
    static constexpr int kRun = 5;
    static constexpr float kWindow = 0.3f;

    Event<> EventTap;
    float time = 1;    // seconds since the last press of the run
    int tapCount = 5;  // presses in the run; the first frame's check clears both

    void OnPointerDown(PointerEventData& eventData) override;

  protected:
    void OnUpdate() override;
};

}  // namespace qw::game
