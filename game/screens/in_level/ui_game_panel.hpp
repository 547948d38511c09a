#pragma once
// The in-level screen, laid over the two pictures while a level is played: the hint and pause
// buttons, the extra-time offer that shows in the last 30 s of a running level (adTimeAni,
// with its button inside), and the first-level tutorial. It acts on the level the game
// manager hands it when the level is loaded.
//
// A hint is free on chapter 1, level 1 (always on picture B); on every other level it is a
// rewarded ad: the level pauses, the ad loading screen shows the ad (at once or once loaded),
// and the hint comes when the ad has earned its reward. Extra time is a rewarded ad on every
// level: 60 s taken off the elapsed time. The level resumes when the ad closes or the player
// gives up waiting. Each offer has its own token, so a reward is granted only to the offer
// that asked for the ad, once per show.
//
// While the level waits behind another screen, the frame animations of this screen and of the
// pictures' top layers rest where they stand, and go on from there when it comes back.
#include "engine/core/object.hpp"
#include "game/ads/ad_item.hpp"
#include "game/effects/animation_rest.hpp"
#include "game/screens/base_panel.hpp"

namespace qw {
class Button;
}

namespace qw::game {

class AdReward;
class Level;
class TutorialLevel1;

class UIGamePanel : public BasePanel {
  public:
    // The hint picture on chapter 1, level 1 (the tutorial level): picture B.
    static constexpr int kTutorialHintPicture = 2;
    // Elsewhere either picture, at random.
    static constexpr int kAnyHintPicture = 0;
    // The extra-time offer shows while a running level has at most this much time left.
    static constexpr float kShortTime = 30;
    // What the extra-time ad gives.
    static constexpr float kAdExtraTime = 60;

    GameObject* adTimeAni = nullptr;  // the extra-time offer's attention object
    Button* buttonAdTime = nullptr;   // extra time for a rewarded ad; may be absent
    Button* buttonHint = nullptr;
    Button* buttonPause = nullptr;
    GameObject* hintAdBadge = nullptr;   // on the hint button where a hint costs an ad
    TutorialLevel1* tutorial = nullptr;  // started and ended by the game manager
    Handle<Level> level;                 // the level being played; none between levels
    Handle<AdReward> ad;                 // the game's rewarded unit, fetched on the first frame
    AdToken hintAdContext;               // the identity of the hint offer
    AdToken timeAdContext;               // the identity of the extra-time offer

    // A hint on the level when it can show one.
    void ButtonHintOnClick();
    // Extra time for a rewarded ad, the level paused meanwhile.
    void ButonAdTimeOnClick();
    // Opens the pause screen, which pauses the level itself.
    void ButtonPauseOnClick();
    // The rewarded unit's reports: a reward earned, an ad ended.
    void Ad_EventComplete(AdReward& unit);
    void Ad_EventClose(AdItem& unit);

  protected:
    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnHide() override;
    void OnLateUpdate() override;

  private:
    bool HintIsFree() const;
    void UpdateAdTimeAni();
    // The level is paused with another screen shown over this one (the pause screen, the ad
    // loading screen, ...).
    bool LevelWaitsBehindAScreen() const;

    // The frame animations held while the level waits behind a screen: this screen's (the
    // hint button's tip, the tutorial's prompt) and those on the pictures (the tutorial's
    // guides, the hint's magnifier). They go on where they stood when the level comes back.
    AnimationRest rest_;
};

}  // namespace qw::game
