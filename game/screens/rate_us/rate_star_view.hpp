#pragma once
// One star of the rate-us screen: a button showing a dark or a lit star. A click raises
// EventOnClick with the star; lighting it swaps the sprite and gives it a small pulse.
#include "engine/core/component.hpp"
#include "engine/core/event.hpp"
#include "engine/render/texture.hpp"
#include "engine/tween/sequence.hpp"

namespace qw {
class Button;
class Image;
}  // namespace qw

namespace qw::game {

class RateStarView : public Component {
  public:
    static constexpr float kPulseScale = 1.05f;
    static constexpr float kPulseSeconds = 0.2f;  // each way

    Event<RateStarView&> EventOnClick;
    Image* imageStar = nullptr;
    Button* button = nullptr;
    SpritePtr spStarDrak;   // unlit
    SpritePtr spStarLight;  // lit

    // Lit: the lit sprite and a pulse from scale 1 to 1.05 and back; dark: the dark sprite.
    void SetLight(bool isLight);
    bool IsLight() const { return lit_; }

  protected:
    void OnFirstFrame() override;

  private:
    void OnButtonClick();

    bool lit_ = false;
    Sequence pulse_;
};

}  // namespace qw::game
