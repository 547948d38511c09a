/*
 * Plays the two marks. The right one fills its circle by a tween, and the wrong one starts when it
 * is shown and destroys its own object on the animation's end event.
 */
#include "game/level/marks.hpp"

#include "engine/core/world.hpp"
#include "engine/device/device.hpp"
#include "engine/tween/tween_ref.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/ui_tweens.hpp"
#include "game/content/player_data.hpp"

namespace qw::game {

void MarkRight::Play(std::function<void()> onComplete) {
    // Without an image the callback still runs, at once, so a caller waiting for it is not left
    // hanging.
    if (!image) {
        if (onComplete) onComplete();
        return;
    }
    image->fillAmount = 0;
    DOFillAmount(*image, 1, kDrawSeconds).OnComplete([onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
    });
}

void MarkError::OnShow() {
    if (!PlayerData::Ins().Vibrate()) return;
    if (Device* device = world().service<Device>()) device->Vibrate();
}

void MarkError::OnAniEnd() {
    world().Destroy(&gameObject());
}

void MarkError::OnAnimationEvent(std::string_view name) {
    if (name == kEndEvent) OnAniEnd();
}

}  // namespace qw::game
