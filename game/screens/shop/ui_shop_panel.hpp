#pragma once
// The coin shop: 50 coins for each rewarded ad watched, as often as the player likes. The coins
// are credited when the ad has earned them and fly into the shop's coin counter.
#include <functional>

#include "engine/core/object.hpp"
#include "game/screens/base_panel.hpp"

namespace qw {
class Button;
}

namespace qw::game {

class AdReward;
class CollectCoinView;

class UIShopPanel : public BasePanel {
  public:
    static constexpr int kAdReward = 50;

    Button* buttonClose = nullptr;
    Button* buttonAd = nullptr;  // 50 coins for a rewarded ad
    CollectCoinView* colloctCoinView = nullptr;

    void ButtonAdOnClick();
    void ButtonCloseOnClick();
    void Ad_EventComplete(AdReward& obj);

  protected:
    void OnCreate() override;

  private:
    Handle<AdReward> adReward;
    std::function<void()> onCollected_;  // the flight's end: nothing to do
};

}  // namespace qw::game
