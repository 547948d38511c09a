#pragma once
// The fairness rules of a level: every change has a hotspot, every hotspot a change, hotspots
// never overlap, every change is big and contrasting enough to see on a phone (also for
// colour-blind players), points lie in the picture, the pictures match in size, the template
// has what the game needs, and no change or hotspot lies under a control the game shows over
// the pictures.
#include <optional>
#include <string>
#include <vector>

#include "tools/levelcheck/change_detector.hpp"
#include "tools/levelcheck/hud_cover.hpp"
#include "tools/levelcheck/image.hpp"
#include "tools/levelcheck/level_template.hpp"
#include "tools/levelcheck/pixel_box.hpp"

namespace qw::levelcheck {

enum class Rule {
    ChangeOutsideHotspot,
    HotspotWithoutChange,
    HotspotsOverlap,
    ChangeTooSmall,
    ColourBlindInvisible,
    PointOutsidePicture,
    PictureSize,
    BadTemplate,
    CoveredByControl,
};
const char* RuleId(Rule rule);  // "change-outside-hotspot", ...

// What a player can see on the phone. Sizes are in display pixels: the picture is shown
// displayWidth pixels wide whatever its own width, so a picture pixel is
// displayWidth / picture width display pixels across.
struct VisibilityOptions {
    double displayWidth = 1040;  // the picture's width on a 1080 px wide phone screen
    double minArea = 300;        // display px^2 of clearly differing pixels (about 1.1 mm^2)
    double minExtent = 34;       // display px, the longer side of that area (about 2 mm)
    float minContrast = 15.0f;   // CIE76 difference of a clearly differing pixel
    double speckArea = 20;       // display px^2; smaller groups of changed pixels are noise
    // Display px kept clear around what a control covers: no changed pixel and no hotspot
    // comes nearer (about 1.4 mm; a change just beside a button reads as part of it, and a
    // tap there would graze the button).
    double hudMargin = 24;
};

struct CheckSettings {
    PixelSize hotspot{150, 150};
    std::optional<PixelSize> pictureSize;  // the book's picture size, when known
    DetectOptions detect;
    VisibilityOptions visibility;
    // What the game's controls cover of the pictures; none: the rule is not checked.
    std::optional<HudCover> hudCover;
};

// The margin around covered parts in pixels of a picture this wide.
int HudMarginPixels(const VisibilityOptions& visibility, int pictureWidth);

struct Hotspot {
    int point = -1;
    double centreX = 0, centreY = 0;  // picture pixels, y down
    PixelBox box;
};

// The hotspot of a point on a picture of the given size: a square of the hotspot size centred
// at (W/2 + x*100, H/2 - y*100).
Hotspot HotspotOf(const LevelPoint& point, int index, PixelSize picture, PixelSize hotspot);

struct RegionInfo {
    ChangedRegion region;
    int owner = -1;               // the point whose hotspot holds most of it; -1 when none does
    float contrast = 0;           // median difference of its changed pixels
    int clearPixels = 0;          // changed pixels at least minContrast apart
    PixelBox clearBox;            // their bounding box
    std::vector<Vision> lostFor;  // colour-blind visions for which it is not visible
};

struct Issue {
    Rule rule = Rule::BadTemplate;
    std::string message;
    int point = -1;   // the point it is about, when one
    int point2 = -1;  // the second point of an overlap
    int region = -1;  // index into LevelCheck::regions, when one
    std::optional<PixelBox> box;
};

struct LevelCheck {
    std::vector<Hotspot> hotspots;  // one per point, content order
    std::vector<RegionInfo> regions;
    HudCover cover;       // what the controls cover, on this level's pictures; empty: none
    int coverMargin = 0;  // pixels kept clear around it
    std::vector<Issue> issues;
    bool Fair() const { return issues.empty(); }
    bool Breaks(Rule rule) const;
};

// Checks a read template with its two pictures. Template problems become BadTemplate issues;
// the picture rules run when the template is usable and both pictures are given.
LevelCheck CheckLevel(const ParsedTemplate& parsed, const Image* a, const Image* b,
                      const CheckSettings& settings);

// Changed regions of a pair of equal-size pictures, with the speck limit of the settings.
std::vector<ChangedRegion> DetectChanges(const Image& a, const Image& b,
                                         const CheckSettings& settings);

}  // namespace qw::levelcheck
