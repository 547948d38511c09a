#pragma once
// The first-level tutorial's look: the guides it copies onto the pictures and its prompt at
// the hint button, in the in-level screen.
//
//   tap guide    a white glove tapping at the difference, a ripple under its fingertip; the
//                hand points from the side of the picture with room, its finger at the edge
//                of the difference so that the difference stays in sight
//   zoom guide   the pinch gesture spreading beside the difference; once zoomed in, the
//                tapping glove of the tap guide
//   hint prompt  a paper tag over the tray ("STUCK? TAP FOR A FREE HINT!") and a glove that
//                slides from it to the hint button and taps; tapping the tag is tapping the
//                button. Nothing of it lies over the pictures.
#include "engine/core/math.hpp"
#include "engine/core/template.hpp"

namespace qw {
class Button;
class GameObject;
}  // namespace qw

namespace qw::game {

class HintButon;
class TutorialLevel1;

inline constexpr const char* kHintPromptText = "STUCK? TAP FOR A FREE HINT!";

Template MakeTutorialTapViewTemplate();
Template MakeTutorialScaleViewTemplate();

// Where the in-level screen places the box of its hint button (as PlacedBox does); the button
// is centred in it.
struct HintButtonPlace {
    Vec2 anchor;
    Vec2 position;
    Vec2 size;
};

// The tutorial object, hidden, as the last child of the in-level screen's root, with its
// prompt pointing at the hint button. hintButton (the button's tip) and button may be absent:
// no tip then, and no tap handed on.
TutorialLevel1* BuildTutorial(GameObject& screenRoot, const HintButtonPlace& place,
                              HintButon* hintButton, Button* button);

}  // namespace qw::game
