#pragma once
// The guided first level (chapter 1, level 1). It lays small guides over two chosen
// differences on both pictures, one at a time: a tapping hand on the photo ("照片") and, on
// the lamp ("台灯"), a pinch-to-zoom gesture that becomes a tapping hand once the player has
// zoomed in. After the second find it stops the clock and points at the hint button; a tap
// on the button takes the prompt away and lets the clock run again. Taps are judged as on any
// level: the tutorial only adds guides and pauses the clock.
//
// The game manager starts it right after loading the first level and ends it when that level
// is unloaded. The guides are copied into the pictures' top layers, so they zoom and pan with
// the pictures and go with the level.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/template.hpp"
#include "game/tutorial/tutorial_views.hpp"

namespace qw::game {

class DifPoint;
class HintButon;
class Level;

class TutorialLevel1 : public Component {
  public:
    // The difference points guided, by their object names in the level's content.
    static constexpr const char* kTapPointName = "照片";
    static constexpr const char* kScalePointName = "台灯";
    // The clock stops and the hint prompt shows once this many differences are found.
    static constexpr std::size_t kHintPromptFinds = 2;

    Template pTapView;    // makes a TutorialTapView
    Template pScaleview;  // makes a TutorialScaleView
    // The guides not yet completed, by point name, in the order they were added.
    std::vector<std::pair<std::string, TutorialViewPair>> tutorialViewDic;
    Handle<GameObject> hint;       // the prompt pointing at the hint button
    Handle<HintButon> hintButton;  // the hint button's tip; its button is the screen's
    Handle<Level> level;           // the level guided; none while not running

    void StartTutorial(Level& guided);
    // Safe to call when not running.
    void EndTutorial();

    bool IsRunning() const;
    // The name of the guide on show, or "" when none is.
    std::string ShownGuide() const;

  private:
    TutorialViewPair AddTutorial(const Template& tutorialView, const DifPoint* difPoint,
                                 Level& guided);
    void UpdateView();
    void Level_EventFind();
    void HintClick();
    void SetHintPrompt(bool on);
};

}  // namespace qw::game
