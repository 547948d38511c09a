#pragma once
// LiveLostAni: the lives number on the lives-lost screen. SetLive shows the lives left and the
// number before the loss; when the screen's opening animation ends (its "OnAniEnd" event,
// sent to this component on the animated object) the number animation is switched on and
// plays the change from the old number to the new one, at most once per SetLive.
#include <string_view>

#include "engine/animation/animation_event_receiver.hpp"
#include "engine/core/component.hpp"

namespace qw {
class Animator;
class Text;
}  // namespace qw

namespace qw::game {

class LiveLostAni : public Component, public AnimationEventReceiver {
  public:
    static constexpr std::string_view kAniEndEvent = "OnAniEnd";

    Text* textLiveNew = nullptr;
    Text* textLiveOld = nullptr;
    // Plays the number change; switched off in the layout until the first OnAniEnd, never
    // switched off again.
    Animator* animtorLiveText = nullptr;

    void SetLive(int live);
    void OnAniEnd();
    void OnAnimationEvent(std::string_view name) override;

  private:
    int live = -1;  // the number last set; -1 when no change waits to be played
};

}  // namespace qw::game
