#pragma once
// The cloud transition at the start of a level: clouds sweep in until they cover the whole
// screen, a callback runs at that moment, and the screen goes away when the clouds have
// parted. The cloud animation calls OnCloudFullOverlay and OnCloudEnd by event name; the cloud
// sound plays when the transition starts and again when the clouds cover the screen.
#include <functional>
#include <string_view>

#include "engine/animation/animation_event_receiver.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/core/callback.hpp"
#include "game/screens/base_panel.hpp"

namespace qw {
class Animator;
}

namespace qw::game {

class UICloudPanel : public BasePanel, public AnimationEventReceiver {
  public:
    AudioClipPtr clipCloud;
    Animator* ani = nullptr;  // on this screen's object; plays the cloud animation
    WeakCallback<> onFullOverlay;
    WeakCallback<> onEnd;

    using BasePanel::Show;
    // Starts a transition; either callback may be empty. The callbacks replace those of an
    // earlier transition; a transition asked for while one runs starts over.
    void Show(std::function<void()> fullOverlay, std::function<void()> end = {});
    // The same with callbacks that are dropped once owner is gone.
    void Show(const Object* owner, std::function<void()> fullOverlay,
              std::function<void()> end = {});

    void OnCloudFullOverlay();
    void OnCloudEnd();

    void OnAnimationEvent(std::string_view name) override;

  private:
    void Begin(WeakCallback<> fullOverlay, WeakCallback<> end);
};

}  // namespace qw::game
