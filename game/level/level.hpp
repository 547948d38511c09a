#pragma once
// Level: plays one level. It loads the level's content into its two pictures, runs the level
// clock, judges every tap on the pictures as a right find or a wrong tap, drives the marks,
// the clue flight, the tray and the hint button, gives hints, and ends the level by
// completion (every difference found) or timeout, announcing both through events.
//
// A level object is never reused: the game manager makes a fresh copy of the wired level
// template for every level played, calls Load once while the copy is inactive, starts it
// with Play and destroys it when the next level is loaded. Load checks the wiring the
// template gives it (pictures, timer, clock, tray, templates): a missing piece is a
// QW_ASSERT. Missing or broken content is reported by the resources, naming the file, and
// leaves a level without differences.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/event.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/events/pointer_events.hpp"
#include "game/level/game_state.hpp"
#include "game/level/template_of.hpp"

namespace qw::game {

class Clock;
class CollectClueAni;
class DifPoint;
class FoundView;
class HintAni;
class HintButon;
class MarkError;
class MarkRight;
class PictureArea;
class PointArea;
class TimerView;

class Level : public Component {
  public:
    static constexpr float PlayTimeMax = 120.8f;
    static constexpr float MinusTimeOnWrong = 30.0f;
    // The wait between the end of play and the outcome event.
    static constexpr float kOutcomeWait = 0.5f;
    static constexpr float kResetZoomSeconds = 0.4f;

    Event<> EventTimeout;
    Event<> EventCompleteLevel;
    Event<> EventFind;
    int chapterId = 0;
    int levelId = 0;
    TemplateOf<PointArea> pPointArea;
    PictureArea* areaA = nullptr;
    PictureArea* areaB = nullptr;
    TemplateOf<MarkRight> pMarkRight;
    TemplateOf<MarkError> pMarkError;
    TemplateOf<HintAni> pHintAni;
    TemplateOf<CollectClueAni> pCollectClueAni;
    TimerView* timerView = nullptr;
    Clock* clock = nullptr;  // follows playTime in every state
    FoundView* foundView = nullptr;
    Handle<HintButon> hintButton;  // on the in-level screen
    GameState state = GameState::None;
    float playTime = 0;
    std::unique_ptr<GameObject> levelInfo;  // the content as loaded; never in the scene
    std::vector<const DifPoint*> findList;
    std::vector<const DifPoint*> difPointList;
    Handle<HintAni> curHintAni;

    Level();
    ~Level() override;

    const std::vector<const DifPoint*>& DifPointList() const { return difPointList; }
    const std::vector<const DifPoint*>& FindPointList() const { return findList; }
    int MaxDifPointNum() const { return static_cast<int>(difPointList.size()); }
    float RemainingTime() const { return PlayTimeMax - playTime; }
    bool CanHint() const;

    // Loads level lv of chapter ch from "book/chapter{ch}/level{lv}". False, with one error line
    // naming the file and the fault, when the content cannot be played (it is missing or
    // damaged): the level then stays empty and must not be played.
    bool Load(int ch, int lv);
    bool playable() const { return playable_; }
    void Play();
    void Pause();
    void Resume();
    // Takes addValue seconds off the elapsed time, down to 0.
    void AddTime(float addValue);
    // Ends the level as won at once.
    void Skip();
    // Shows a hint on picture A (1), picture B (2) or either (any other value).
    void Hint(int picPos);
    // Brings both pictures back to scale 1 and centre, then calls onComplete.
    void ResetZoom(std::function<void()> onComplete);

    // A tap on a hotspot that passed the gesture filter.
    void OnClickPointArea(PointArea& pointArea, PointerEventData& eventData);
    // A tap on a picture outside any hotspot that passed the gesture filter.
    void OnClick(PictureArea& pictureArea, PointerEventData& eventData);

    static std::string ContentPath(int ch, int lv);
    // "-{0} SEC" with the penalty: "-30 SEC".
    static std::string MinusText(float seconds);

  protected:
    void OnUpdate() override;

  private:
    bool playable_ = false;
    int FindDifPointNum() const { return static_cast<int>(findList.size()); }
    bool IsFindAll() const { return FindDifPointNum() >= MaxDifPointNum(); }
    HintButon* HintButton() const;
    // Aborts naming the piece when the template left one unset.
    void CheckWiring() const;
    void MarkFind(PointArea& tapped, const DifPoint* point);
    void FlyClue(PointArea& tapped, const DifPoint* point, bool isPassLevel);
    void ShowHint(int picPos);
    Task TimeoutAfterWait();
    Task CompleteAfterWait();
};

}  // namespace qw::game
