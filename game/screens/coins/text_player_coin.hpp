#pragma once
// TextPlayerCoin: the coin counter that screens carry. While shown it follows every change of
// the balance; when shown again it reads the balance afresh. Its coin icon is where reward
// coins fly to.
#include "engine/core/component.hpp"

namespace qw {
class Image;
class Text;
}  // namespace qw

namespace qw::game {

class TextPlayerCoin : public Component {
  public:
    Text* textCoin = nullptr;   // the balance in decimal
    Image* coinIcon = nullptr;  // the flight target of reward coins

    void SetCoin(int coin);

  protected:
    void OnShow() override;
    void OnHide() override;
};

}  // namespace qw::game
