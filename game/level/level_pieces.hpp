#pragma once
// The pieces of the level template, each built under the level's root.
#include "engine/core/math.hpp"

namespace qw {
class GameObject;
class Image;
}  // namespace qw

namespace qw::game {

class Clock;
class FoundView;
class PictureArea;
class TimerView;

namespace level_pieces {

struct TopBar {
    TimerView* timer = nullptr;  // its warning overlay is set later: it lies over everything
    Clock* clock = nullptr;
};

void BuildBackground(GameObject& root);
// The top bar with the clock face and the remaining time.
TopBar BuildTopBar(GameObject& root);
FoundView* BuildTray(GameObject& root);
// A picture in its frame, centred on the canvas rectangle r.
PictureArea* BuildPicture(GameObject& root, const char* name, const Rect& r, bool isA);
Image* BuildWarningOverlay(GameObject& root);

}  // namespace level_pieces
}  // namespace qw::game
