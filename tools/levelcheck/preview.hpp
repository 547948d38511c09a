#pragma once
// Preview picture of a checked level: picture A above picture B, the detected changes
// outlined in cyan, the hotspots in yellow with their point numbers and names, what the
// game's controls cover hatched in magenta with the margin kept clear around it, and
// everything a problem is about in red.
#include <string>

#include "tools/levelcheck/fairness.hpp"
#include "tools/levelcheck/image.hpp"
#include "tools/levelcheck/level_template.hpp"

namespace qw::levelcheck {

inline constexpr Rgb kPreviewChange{0, 200, 255};
inline constexpr Rgb kPreviewHotspot{255, 210, 0};
inline constexpr Rgb kPreviewProblem{255, 40, 40};
inline constexpr Rgb kPreviewCover{230, 50, 230};

// Width: the wider picture; height: both pictures' heights. level may be null (no points).
Image DrawPreview(const Image& a, const Image& b, const LevelTemplate* level,
                  const LevelCheck& check, const std::string& title);

// Draws ASCII text with a small built-in stroke font; top-left at (x, y), each font pixel
// scale x scale picture pixels. Other characters are left out.
void DrawText(Image& image, int x, int y, const std::string& text, int scale, Rgb colour);
// Width and height of the text as DrawText draws it.
PixelSize TextSize(const std::string& text, int scale);

}  // namespace qw::levelcheck
