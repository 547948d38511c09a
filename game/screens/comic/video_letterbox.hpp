#pragma once
// Keeps its object's rectangle at the aspect ratio of the clip a video player plays: as large
// as fits inside the parent's rectangle and centred there, leaving bars on the two sides that
// do not fit. Without a clip the rectangle stays as it is.
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace qw {
class VideoPlayer;
}

namespace qw::game {

class VideoAspectFit : public Component {
  public:
    Handle<VideoPlayer> player;

    void Fit();

  protected:
    void OnShow() override { Fit(); }
    void OnLateUpdate() override { Fit(); }
};

}  // namespace qw::game
