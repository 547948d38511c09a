#pragma once
// The time's-up screen: laid over the in-level screen when the level clock has run out, with
// the level stopped behind it. One more minute of play for 200 coins or a rewarded ad, or give
// up, which costs a life on the lives-lost screen. With fewer than 200 coins the coin button
// does nothing. Shown by the game manager on the level's timeout, hidden only by its buttons.
#include "engine/core/object.hpp"
#include "game/screens/base_panel.hpp"

namespace qw {
class Button;
}

namespace qw::game {

class AdReward;

class UITimesUpPanel : public BasePanel {
  public:
    static constexpr int kExtraTimePrice = 200;
    static constexpr float kExtraTime = 60.0f;  // taken off the level's elapsed play time

    Button* buttonClose = nullptr;  // give up the level
    Button* buttonCoin = nullptr;   // 60 s for 200 coins
    Button* buttonAd = nullptr;     // 60 s for a rewarded ad
    Handle<AdReward> ad;            // the game's rewarded unit, fetched at the first frame

    void ButtonCloseOnClick();
    void ButtonCoinOnClick();
    void ButtonAdOnClick();
    void OnAdComplete(AdReward& adItem);

  protected:
    void OnFirstFrame() override;

  private:
    void AddTimePlay();
};

}  // namespace qw::game
