/*
 * Each press resets the clock that frames advance, so five presses may span over a second if every
 * gap is short.
 */
#include "game/screens/pause/tap_tap.hpp"

#include "engine/core/world.hpp"

namespace qw::game {

void TapTap::OnPointerDown(PointerEventData&) {
    time = 0;
    if (++tapCount >= kRun) {
        tapCount = 0;
        EventTap.Raise();
    }
}

void TapTap::OnUpdate() {
    time += world().time().deltaTime;
    if (time > kWindow) {
        time = 0;
        tapCount = 0;
    }
}

}  // namespace qw::game
