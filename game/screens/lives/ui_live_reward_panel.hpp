#pragma once
// The lives refill screen: the lives and the time to the next one, and two offers: all five
// lives for 1000 coins, one life for a rewarded ad. The offers sit in goNotFull, so they can
// only be taken while a life is missing; goFull says the lives are full. Its labels follow
// every change of the lives, also while it is hidden.
#include "engine/core/object.hpp"
#include "game/screens/base_panel.hpp"

namespace qw {
class Button;
class GameObject;
class Text;
}  // namespace qw

namespace qw::game {

class AdReward;

class UILiveRewardPanel : public BasePanel {
  public:
    static constexpr int kRefillPrice = 1000;
    static constexpr int kRefillLives = 5;
    static constexpr int kAdLives = 1;

    Text* textLive = nullptr;      // the lives number
    Text* textNextTime = nullptr;  // the time to the next life, "09:05"
    Button* buttonClose = nullptr;
    Button* buttonCoin = nullptr;     // 5 lives for 1000 coins
    Button* buttonAd = nullptr;       // 1 life for a rewarded ad
    GameObject* goFull = nullptr;     // shown while the lives are full
    GameObject* goNotFull = nullptr;  // shown while they are not

    void OnLiveChange();
    void ButtonCloseOnClick();
    void ButtonAdOnClick();
    void ButtonCoinOnClick();
    void OnRewardComplete(AdReward& adItem);

  protected:
    void OnFirstFrame() override;
    void OnShow() override;
    void OnUpdate() override;

  private:
    Handle<AdReward> ad;
};

}  // namespace qw::game
