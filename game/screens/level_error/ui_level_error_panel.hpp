#pragma once
// The screen shown instead of a level whose content is missing or damaged: it says the level
// cannot be played and offers the way on (the next level, or the first one after the book's
// last). The player's record is left as it was; the way on starts the other level as the level
// list would.
#include <functional>
#include <string>

#include "engine/core/callback.hpp"
#include "game/screens/base_panel.hpp"

namespace qw {
class Button;
class Text;
}  // namespace qw

namespace qw::game {

class UILevelErrorPanel : public BasePanel {
  public:
    Text* textInfo = nullptr;  // what went wrong, in the player's words
    Button* buttonNext = nullptr;
    Text* textNext = nullptr;  // the button's label
    WeakCallback<> onNext;

    // Shows the screen for level (chapter, level); the button reads buttonLabel and calls
    // onNextLevel (dropped once owner is gone).
    void ShowFor(int chapterId, int levelId, std::string buttonLabel, const Object* owner,
                 std::function<void()> onNextLevel);

    // "Level 2-5 cannot be played:\nits files are damaged.\nYour progress is kept."
    static std::string InfoText(int chapterId, int levelId);

  protected:
    void OnCreate() override;
};

}  // namespace qw::game
