#pragma once
// What the in-level screen's controls cover of the two pictures at 1x zoom, in picture pixels
// (origin the picture's top-left corner, y down, as `tap-picture` takes them). The layout
// publishes it at build time (tools/hudcover writes <assets>/layout/hud_cover.json), so that
// the level checker refuses a difference under a control and the book generator places none
// there; the automation dump's `hudCover` shows what the controls shown now cover.
#include <string>
#include <vector>

#include "engine/core/math.hpp"

namespace qw::game {

class Level;
class UIGamePanel;

struct PictureRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const PictureRect&) const = default;
};

struct HudCover {
    std::vector<PictureRect> a, b;  // on picture A, on picture B
    bool operator==(const HudCover&) const = default;
};

// The parts of pictures A and B, laid out at the canvas rectangles pictureA and pictureB, that
// the given canvas rectangles cover; each rounded outwards to whole picture pixels. All
// rectangles in the same space (canvas units, or screen pixels).
HudCover CoverOnPictures(const std::vector<Rect>& covering, const Rect& pictureA,
                         const Rect& pictureB, Vec2 pictureSize);

// Everything the in-level screen's controls may cover, from its layout (every control that
// can be shown, on the level template's pictures).
HudCover InLevelHudCover();

// What the screen's shown controls cover now of the level's two pictures, from the objects on
// the screen (a turning button counts by its upright rectangle), and what else lies over them
// (alsoCovering: window rectangles, a banner ad). Empty without a level.
HudCover ShownHudCover(const UIGamePanel& screen, const Level* level,
                       const std::vector<Rect>& alsoCovering = {});

// {"A": [[x, y, w, h], ...], "B": [...]}; with the picture size first for the published file.
std::string HudCoverJson(const HudCover& cover);
std::string PublishedHudCoverJson(const HudCover& cover, Vec2 pictureSize);

}  // namespace qw::game
