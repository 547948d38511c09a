#pragma once
// What the automation dump shows of a level in play beyond its counts: the pictures' zoom, the
// tray's slots and the hint on show, each as a JSON text.
#include <string>

namespace qw::game {

class Level;

// {"A": {"scale", "x", "y"}, "B": {...}}: each picture frame's scale and its pan (its local
// position, in reference units).
std::string ZoomJson(const Level& level);
// {"slots", "filled", "slotFilled": [true, false, ...]} in tray order.
std::string TrayJson(const Level& level);
// null without a hint; {"picture": "A"|"B", "difference": N (1-based, as tap-difference counts),
// "point": name} once its magnifier lies on a picture; {"picture": null, ...} while the light
// is still travelling.
std::string HintJson(const Level& level);

}  // namespace qw::game
