#pragma once
// BannerRoom: on the canvas the game lays its screens on, keeps the strip a banner ad takes at
// the window's bottom edge free of the screens. While the house ads show a banner there, the
// canvas is fitted into the window above it (Canvas::SetBottomInset), so the banner covers no
// part of a picture, the tray or a button; without one the canvas has the whole window again.
// Its check runs every late update, so a banner that appears or goes is followed next frame.
#include <optional>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"

namespace qw::sdk {
class HouseAdLayer;
}

namespace qw::game {

class BannerRoom : public Component {
  public:
    Handle<sdk::HouseAdLayer> layer;  // the house ads' layer; none with another ad service

  protected:
    void OnLateUpdate() override;
};

// The banner on show at the window's bottom edge, in window pixels (origin bottom-left), if any.
std::optional<Rect> ShownBottomBanner(const sdk::HouseAdLayer& layer);

}  // namespace qw::game
