#pragma once
// The comic screen's layout: the comic on black, letterboxed to the clip's aspect ratio, and
// a skip button in the top-right corner.
#include "engine/core/math.hpp"

namespace qw {
class GameObject;
}

namespace qw::game {

class UIComicPanel;

// The size of the comic's texture before its first frame (cleared, nothing shows). The player
// then puts each frame into it at the frame's own size, and the renderer scales it to the
// picture on screen, which has the clip's own aspect ratio.
inline constexpr int kComicTextureWidth = 1080;
inline constexpr int kComicTextureHeight = 1440;

// The comic screen as the last child of parent, hidden.
UIComicPanel* BuildComicScreen(GameObject& parent);

}  // namespace qw::game
