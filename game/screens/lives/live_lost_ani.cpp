/*
 * Sets the two numbers of a lost life and starts their animation once the opening has ended, using
 * live as the mark that a change is waiting.
 */
#include "game/screens/lives/live_lost_ani.hpp"

#include <string>

#include "engine/animation/animator.hpp"
#include "engine/core/assert.hpp"
#include "engine/ui/text.hpp"

namespace qw::game {

// The old number is derived, not remembered: 4 left shows 5 as the old one.
void LiveLostAni::SetLive(int value) {
    QW_ASSERT(textLiveNew && textLiveOld, "LiveLostAni needs its two number labels");
    live = value;
    textLiveNew->text = std::to_string(value);
    textLiveOld->text = std::to_string(value + 1);
}

void LiveLostAni::OnAniEnd() {
    if (live == -1) return;
    // Cleared so that a repeated end event does nothing until the next SetLive.
    live = -1;
    QW_ASSERT(animtorLiveText, "LiveLostAni has no number animation");
    animtorLiveText->SetEnabled(true);
}

void LiveLostAni::OnAnimationEvent(std::string_view name) {
    if (name == kAniEndEvent) OnAniEnd();
}

}  // namespace qw::game
