#pragma once
// The comic screen's layout: the comic on black, letterboxed to the clip's aspect ratio, and
// a skip button in the top-right corner.
#include "engine/core/math.hpp"

namespace qw {
class GameObject;
}

namespace qw::game {

class UIComicPanel;

// The size of the texture the comic is drawn into; each frame is scaled to it, and the
// picture on screen is shaped back to the clip's own aspect ratio.
inline constexpr int kComicTextureWidth = 1080;
inline constexpr int kComicTextureHeight = 1440;

// The comic screen as the last child of parent, hidden.
UIComicPanel* BuildComicScreen(GameObject& parent);

}  // namespace qw::game
