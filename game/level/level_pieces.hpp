#pragma once
// The pieces of the level template, each built under the level's root.
#include "engine/core/math.hpp"

namespace qw {
class GameObject;
class Image;
}  // namespace qw

namespace qw::game {

class FoundView;
class PictureArea;
class TimerView;

namespace level_pieces {

void BuildBackground(GameObject& root);
// The top bar with the clock face and the remaining time; the timer's warning overlay is
// given (it lies over everything, so it is built last).
TimerView* BuildTopBar(GameObject& root, Image* warningOverlay);
FoundView* BuildTray(GameObject& root);
// A picture in its frame, centred on the canvas rectangle r.
PictureArea* BuildPicture(GameObject& root, const char* name, const Rect& r, bool isA);
Image* BuildWarningOverlay(GameObject& root);

}  // namespace level_pieces
}  // namespace qw::game
