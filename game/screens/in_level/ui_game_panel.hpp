#pragma once
// The in-level screen, laid over the two pictures while a level is played: the hint and pause
// buttons. It acts on the level the game manager hands it when the level is loaded.
//
// A hint is free on chapter 1, level 1 (always on picture B); on every other level it is a
// rewarded ad: the level pauses, the ad loading screen shows the ad (at once or once loaded),
// and the hint comes when the ad has earned its reward. The level resumes when the ad closes
// or the player gives up waiting.
#include "engine/core/object.hpp"
#include "game/ads/ad_item.hpp"
#include "game/screens/base_panel.hpp"

namespace qw {
class Button;
}

namespace qw::game {

class AdReward;
class Level;

class UIGamePanel : public BasePanel {
  public:
    // The hint picture on chapter 1, level 1 (the tutorial level): picture B.
    static constexpr int kTutorialHintPicture = 2;
    // Elsewhere either picture, at random.
    static constexpr int kAnyHintPicture = 0;

    Button* buttonHint = nullptr;
    Button* buttonPause = nullptr;
    GameObject* hintAdBadge = nullptr;  // on the hint button where a hint costs an ad
    Handle<Level> level;                // the level being played; none between levels
    Handle<AdReward> ad;                // the game's rewarded unit, fetched on the first frame
    AdToken hintAdContext;              // the identity of the hint offer

    // A hint on the level when it can show one.
    void ButtonHintOnClick();
    // Opens the pause screen, which pauses the level itself.
    void ButtonPauseOnClick();
    // The rewarded unit's reports: a reward earned, an ad ended.
    void Ad_EventComplete(AdReward& unit);
    void Ad_EventClose(AdItem& unit);

  protected:
    void OnFirstFrame() override;
    void OnLateUpdate() override;

  private:
    bool HintIsFree() const;
};

}  // namespace qw::game
