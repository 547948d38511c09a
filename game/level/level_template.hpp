#pragma once
// The level template: a builder of a complete, wired level object for the 1080 x 1920 portrait
// canvas, and the templates the level holds (hotspot, right and wrong marks, hint, clue
// flight). The game manager copies the level template for every level played.
//
// Layout, in canvas units (origin bottom-left, y up): the top bar with the clock face and the
// remaining time, picture A above picture B (1040 x 780 each, in a masked frame), and the
// found-clue tray along the bottom. The hint button and the pause button belong to the
// in-level screen; kHintButtonRect and kPauseButtonRect are the places kept free for them.
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/core/template.hpp"

namespace qw {
class GameObject;
class Resources;
}  // namespace qw

namespace qw::game {

class HintButon;

inline constexpr Vec2 kPictureSize{1040, 780};
inline constexpr Vec2 kDefaultHotspotSize{150, 150};

inline constexpr Rect kTopBarRect{0, 1780, 1080, 140};
inline constexpr Rect kPictureARect{20, 994, 1040, 780};
inline constexpr Rect kPictureBRect{20, 192, 1040, 780};
inline constexpr Rect kTrayRect{12, 10, 866, 168};
inline constexpr Rect kHintButtonRect{890, 10, 178, 168};
inline constexpr Rect kPauseButtonRect{924, 1784, 140, 132};

struct LevelTemplateOptions {
    // The size of every hotspot, in picture pixels (the book outline's hotspotSize).
    Vec2 hotspotSize = kDefaultHotspotSize;
    // The in-level screen's hint button, whose tip the level starts and stops.
    Handle<HintButon> hintButton;
};

// The wired level object: Level on its root, pictures, timer, clock, tray and effect layer.
Template MakeLevelTemplate(LevelTemplateOptions options);

// The templates the level holds.
Template MakePointAreaTemplate(Vec2 hotspotSize);
Template MakeMarkRightTemplate();
Template MakeMarkErrorTemplate();
// The hint's light starts at the hint button when it exists, else at kHintButtonRect.
Template MakeHintAniTemplate(Handle<HintButon> hintButton);
Template MakeCollectClueAniTemplate();
Template MakeFoundItemTemplate();

// The hint button widget (button, HintButon, glow and attention animation) as the last child
// of parent, centred in it. The in-level screen places it and handles its presses.
HintButon* BuildHintButton(GameObject& parent);

// The book outline's hotspot size, or the default when the outline does not load.
Vec2 HotspotSizeFromBook(const Resources& resources);

// Every sprite the level template and its templates show, by resource path.
const std::vector<std::string>& LevelArtPaths();

}  // namespace qw::game
