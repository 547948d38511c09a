/*
 * Counts idle time in OnUpdate and switches the tip on once it passes kIdleSeconds, while PlayTip
 * and StopTip switch it directly; isPlaying halts the count until StopTip.
 */
#include "game/level/hint_button.hpp"

#include "engine/animation/animator.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"

namespace qw::game {

void HintButon::OnUpdate() {
    if (isPlaying) return;
    waitTapTime += world().time().deltaTime;
    const Input* input = world().service<Input>();
    if (input && input->AnyPointerWentDown()) {
        waitTapTime = 0;
    } else if (waitTapTime > kIdleSeconds) {
        isPlaying = true;
        waitTapTime = 0;
        SetLightAndShake(true);
    }
}

void HintButon::PlayTip() {
    isPlaying = true;
    waitTapTime = 0;
    SetLightAndShake(true);
}

void HintButon::StopTip() {
    SetLightAndShake(false);
    isPlaying = false;
    waitTapTime = 0;
}

void HintButon::SetLightAndShake(bool on) {
    // Switching the animator off in mid-wiggle can leave the button tilted, so the rotation goes
    // back to 0 on every switch.
    if (button) button->transform().SetLocalRotation(0);
    if (hintAni) hintAni->SetEnabled(on);
    if (imageLight) imageLight->gameObject().SetActive(on);
}

}  // namespace qw::game
