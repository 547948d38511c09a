#pragma once
// Implemented by components that take the named events of the animations played on their
// object ("OnCloudFullOverlay", "OnAniEnd", ...). Every such component on the animator's
// object receives every event, enabled or not.
#include <string_view>

namespace qw {

class AnimationEventReceiver {
  public:
    virtual void OnAnimationEvent(std::string_view name) = 0;

  protected:
    ~AnimationEventReceiver() = default;
};

}  // namespace qw
