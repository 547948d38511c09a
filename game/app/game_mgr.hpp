#pragma once
// The game manager of the main scene: decides which level is played, runs the start of a
// level (clouds, comic, load, show, start the clock), owns the one live level and answers
// its completion and timeout. It hands the live level to the in-level screen. The screens it
// drives are part of the main scene: one missing is a QW_ASSERT.
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/template.hpp"

namespace qw::game {

class Level;

class GameMgr : public Component {
  public:
    static GameMgr* ins;  // set when the object is created

    int testChapterId = 0;  // overrides of the level to load; 0: none
    int testLevelId = 0;

    // The level template: a builder and its inactive sample standing in the scene.
    Template pLevel;
    Handle<GameObject> pLevelSample;

    // The live copy being played, or nullptr.
    Level* curLevel() const;

    void StartLevel();
    void StartLevel(int chapterId, int levelId);
    // What follows a won level: the next level, or once the book's last level is won, the end
    // of the book: the last chapter's level list, everything solved (no level replayed as if
    // it were new).
    void StartNextLevel();
    void Replay();
    // Makes the live level and loads its content; false when the content cannot be played:
    // there is then no live level, and the unplayable-level screen offers the way on.
    bool LoadLevel();
    void UnloadLevel();

  protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

  private:
    void ShowBookEnd();
    void ShowUnplayable(int chapterId, int levelId);
    void OnLevelTimeout();
    void OnCompleteLevel();
    void PreloadAds();
    void StartTutorial();
    void EndTutorial();
    void LogStartLevel();
    void LogFailLevel();
    void LogCompleteLevel();

    Handle<Level> curLevel_;
};

}  // namespace qw::game
