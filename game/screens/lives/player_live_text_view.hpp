#pragma once
// PlayerLiveTextView: a lives counter that screens carry: the number of lives, following
// every change, and the time to the next life ("full" while the lives are full). Either
// label may be absent.
#include "engine/core/component.hpp"

namespace qw {
class Text;
}

namespace qw::game {

class PlayerLiveData;

class PlayerLiveTextView : public Component {
  public:
    Text* textLive = nullptr;  // the lives number
    Text* textTime = nullptr;  // "full", or the time to the next life, "9m 05s"

    void OnLiveChange();

  protected:
    void OnFirstFrame() override;
    void OnUpdate() override;

  private:
    Handle<PlayerLiveData> liveData;
};

}  // namespace qw::game
