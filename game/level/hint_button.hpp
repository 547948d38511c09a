#pragma once
// The hint button's attention animation (the tip): it starts after 20 s without any tap or
// at once after a wrong tap, and stops at a right find. Presses of the button are handled by
// the in-level screen.
#include "engine/core/component.hpp"

namespace qw {
class Animator;
class Button;
class Image;
}  // namespace qw

namespace qw::game {

class HintButon : public Component {
  public:
    static constexpr float kIdleSeconds = 20;

    Button* button = nullptr;
    Animator* hintAni = nullptr;  // runs only while enabled
    Image* imageLight = nullptr;  // a glow behind the button, shown only during the tip
    bool isPlaying = false;
    float waitTapTime = 0;  // seconds since the last tap while the tip is off

    void PlayTip();
    void StopTip();

  protected:
    void OnUpdate() override;

  private:
    void SetLightAndShake(bool on);
};

}  // namespace qw::game
