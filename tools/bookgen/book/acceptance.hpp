#pragma once
// Whether a level is fair is the level checker's verdict (tools/levelcheck, the same rules
// and thresholds as `levelcheck`): the generator asks it about every change it makes and
// about every finished level, on the rendered pixels.
#include <cairo.h>

#include <optional>
#include <string>
#include <vector>

#include "tools/bookgen/book/geometry.hpp"

namespace bookgen {

struct Hotspot {
    int cx = 0, cy = 0;  // centre in picture pixels
};

// What the game's controls cover of pictures A and B (the game's layout publishes it,
// tools/hudcover), in picture pixels; the checker keeps every change and hotspot clear of it
// by its margin.
struct CoverRects {
    std::vector<Box> a, b;
};

// What every level of the book is held to beyond the checker's own rules.
struct LevelRules {
    int hotspotSize = 150;
    CoverRects cover;
};

// Reads the layout's cover file; nullopt with the reason in *error.
std::optional<CoverRects> LoadHudCover(const std::string& file, std::string* error);
// The checker's margin around what a control covers, in picture pixels.
int HudCoverMargin();

// The box of every pixel that differs between two images of the same size; empty when none.
Box DifferingBox(cairo_surface_t* a, cairo_surface_t* b);

struct Verdict {
    bool fair = false;
    std::string reason;  // the checker's first problem, "[rule-id] message"; empty when fair
};

// The checker's verdict on one change, seen on a patch of the picture around it: a and b are
// the patch in pictures A and B (thresholds in picture pixels) and spot the change's hotspot
// in the patch's pixels. Every region of the change is judged separately, as in the whole
// level; each needs minArea px^2 of clearly changed pixels, or the checker's own minimum when
// that is larger. Whether the hotspot fits the whole picture is not the patch's to say.
Verdict JudgeChange(cairo_surface_t* a, cairo_surface_t* b, Hotspot spot, int hotspotSize,
                    double minArea);

// The checker's verdict on a finished level: its content template as written and its two
// pictures, which must have the book's picture size, with the book's hotspot size and cover.
Verdict JudgeLevel(const std::string& templateJson, cairo_surface_t* a, cairo_surface_t* b,
                   const LevelRules& rules);

}  // namespace bookgen
