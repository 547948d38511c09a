#pragma once
// The marks on the pictures: the circle drawn on a found difference (it stays for the rest of
// the level) and the cross where the player tapped wrongly (it vibrates the device, shows the
// time penalty and removes itself when its animation ends).
#include <functional>
#include <string_view>

#include "engine/animation/animation_event_receiver.hpp"
#include "engine/core/component.hpp"

namespace qw {
class Animator;
class Image;
class Text;
}  // namespace qw

namespace qw::game {

class MarkRight : public Component {
  public:
    static constexpr float kDrawSeconds = 0.3f;

    Image* image = nullptr;  // drawn by fill amount, 0 nothing to 1 the whole circle

    // Draws the circle, then calls onComplete (if given).
    void Play(std::function<void()> onComplete);
};

class MarkError : public Component, public AnimationEventReceiver {
  public:
    // The animation event that ends the mark.
    static constexpr std::string_view kEndEvent = "OnAniEnd";

    Animator* errorAnimator = nullptr;
    Image* imageError = nullptr;
    Text* textMinus = nullptr;

    // The mark plays by being shown.
    void Play() {}
    // The end of its animation: the mark goes.
    void OnAniEnd();

    void OnAnimationEvent(std::string_view name) override;

  protected:
    void OnShow() override;
};

}  // namespace qw::game
