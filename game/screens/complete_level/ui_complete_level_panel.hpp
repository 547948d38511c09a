#pragma once
// The level-complete screen, shown by the game manager when every difference of a level has
// been found (the play position already moved on). An interstitial first, when one is loaded;
// then the win sequence: the title pops in with the win jingle, the recap's markers burst one
// after another, the caption and one star per difference pop in, the offer of 50 coins for a
// rewarded ad appears and, 1.5 s later, the next button; then the rating prompt gets its
// chance. The won level stays loaded, stopped, beneath it.
//
//   0.2 s            title and jingle
//   +0.2 s           the markers' bursts, 0.2 s each
//   then             caption; star i pops from i x 0.2 s on, for 0.8 s (out-back)
//   +0.2 s           the 50-coin offer
//   +1.5 s           the next button, and RateGame::ShowRateUs
//
// Every completed ad of the offer is worth 50 coins, flown into the counter that shows at the
// top while they fly. Both ad units act for this screen only when their context is this screen.
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/object.hpp"
#include "engine/core/task.hpp"
#include "engine/tween/sequence.hpp"
#include "game/level/template_of.hpp"
#include "game/screens/base_panel.hpp"

namespace qw {
class Button;
class Image;
class RectTransform;
class TextPreparer;
}  // namespace qw

namespace qw::game {

class AdItem;
class AdItemInterstitial;
class AdReward;
class CollectCoinView;
class LevelAllDifPointView;

class UICompleteLevelPanel : public BasePanel {
  public:
    static constexpr int kAdCoins = 50;
    static constexpr float kStartWait = 0.2f;
    static constexpr float kTitleWait = 0.2f;
    static constexpr float kStarsWait = 0.2f;
    static constexpr float kNextWait = 1.5f;
    static constexpr float kStarStep = 0.2f;
    static constexpr float kStarPop = 0.8f;
    static constexpr float kTitleStartScale = 0.5f;
    static constexpr float kTitleOverScale = 1.2f;
    static constexpr float kTitleStepSeconds = 0.5f;

    Button* buttonAd = nullptr;          // 50 coins for a rewarded ad
    Button* buttonNext = nullptr;        // on to the next level
    TemplateOf<RectTransform> pStarIem;  // one star; its sample stays hidden beside the copies
    CollectCoinView* colloctCoinView = nullptr;
    std::vector<Handle<GameObject>> starList;  // the stars of the current showing
    GameObject* topCoin = nullptr;             // the coin counter, shown while coins fly in
    AudioClipPtr clipWin;
    GameObject* youWin = nullptr;  // the title
    LevelAllDifPointView* allDifPointView = nullptr;
    Image* imageYouCollected = nullptr;  // the caption above the stars
    Handle<AdReward> adReward;
    Handle<AdItemInterstitial> adInsterstitial;
    Sequence seqStarAni;  // the paused pop-in of the stars of the current showing
    // Makes the screen's labels a few frames after it shows, while they are still hidden
    // (behind the interstitial, or before the sequence brings them in).
    TextPreparer* textPreparer = nullptr;

    // Whether the win sequence has run to its end in this showing (the next button is up).
    bool IsSequenceDone() const { return sequenceDone_; }

  protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnShow() override;
    void OnHide() override;

  private:
    bool ShowInstersitial();
    void initWinAni();
    void PlayWin();
    Task _PlayWin();
    void CreateStar(int num);
    void ClearStar();
    Sequence CreateStarAni();
    void ButtonAdOnClick();
    void ButtonNextOnClick();
    void Ad_EventComplete(AdReward& unit);
    void Ad_Interstitial_Close(AdItem& unit);

    Sequence seqTitle_;
    bool sequenceDone_ = false;
};

}  // namespace qw::game
