#pragma once
// CoinPriceLook: shows on a button whether the player's coins cover its price. While shown it
// follows the balance, and the button's face takes one sprite or the other. The button keeps
// taking taps either way; what a tap does with too few coins is its screen's business.
#include "engine/core/component.hpp"
#include "engine/render/texture.hpp"

namespace qw {
class Image;
}  // namespace qw

namespace qw::game {

class CoinPriceLook : public Component {
  public:
    int price = 0;
    Image* face = nullptr;   // the button's face
    SpritePtr affordable;    // the face while the coins cover the price
    SpritePtr unaffordable;  // and while they do not

    void Refresh(int coin);

  protected:
    void OnShow() override;
    void OnHide() override;
};

}  // namespace qw::game
