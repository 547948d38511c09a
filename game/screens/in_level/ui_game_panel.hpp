#pragma once
// The in-level screen, laid over the two pictures while a level is played: the hint and pause
// buttons, and the reference to the first-level tutorial that the game manager starts and
// ends.
#include <functional>

#include "game/screens/base_panel.hpp"

namespace qw {
class Button;
}

namespace qw::game {

class TutorialLevel1;

// The calls the in-level screen makes on the level being played. Each one answers for the
// current level at the moment of the call; with `exists` unset or answering false there is
// no current level and the screen leaves the level alone.
struct PlayingLevelCalls {
    std::function<bool()> exists;
    std::function<bool()> canHint;
    std::function<void(int picPos)> hint;
    std::function<int()> chapterId;
    std::function<int()> levelId;
};

// The calls on the level that current() returns (nullptr when there is none), for a level
// type with CanHint(), Hint(int) and the fields chapterId and levelId:
//   CallsOnLevel([] { return GameMgr::ins ? GameMgr::ins->curLevel() : nullptr; })
template <class Current>
PlayingLevelCalls CallsOnLevel(Current current) {
    PlayingLevelCalls calls;
    calls.exists = [current] { return current() != nullptr; };
    calls.canHint = [current] { return current()->CanHint(); };
    calls.hint = [current](int picPos) { current()->Hint(picPos); };
    calls.chapterId = [current] { return current()->chapterId; };
    calls.levelId = [current] { return current()->levelId; };
    return calls;
}

class UIGamePanel : public BasePanel {
  public:
    // The hint picture on chapter 1, level 1 (the tutorial level): picture B.
    static constexpr int kTutorialHintPicture = 2;
    // Elsewhere either picture, at random.
    static constexpr int kAnyHintPicture = 0;

    Button* buttonHint = nullptr;
    Button* buttonPause = nullptr;
    TutorialLevel1* tutorial = nullptr;  // the first-level tutorial; part of the scene
    PlayingLevelCalls level;

    // A hint on the current level when it can show one.
    void ButtonHintOnClick();
    // Opens the pause screen, which pauses the level itself.
    void ButtonPauseOnClick();

  protected:
    void OnFirstFrame() override;
};

}  // namespace qw::game
