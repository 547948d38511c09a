/*
 * Moves a light from its start marker to a world position, then hides it and shows the magnifier
 * there. Play activates the hint and runs the move as a tween whose completion makes the swap;
 * without a light the magnifier appears at once. The callback comes last in both cases.
 */
#include "game/level/hint_ani.hpp"

#include "engine/core/world.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/ui/image.hpp"
#include "game/effects/audio_manager.hpp"

namespace qw::game {

void HintAni::Play(Vec3 hintPos, std::function<void()> onComplete) {
    if (AudioManager::ins) AudioManager::ins->PlaySound(clipHint);
    const Vec3 start = imageLightStart ? imageLightStart->transform().position() : hintPos;
    gameObject().SetActive(true);
    if (GameObject* mag = magnifiler.get()) {
        mag->transform().SetPosition(hintPos);
        mag->SetActive(false);
    }
    if (!imageLight) {
        if (GameObject* mag = magnifiler.get()) mag->SetActive(true);
        if (onComplete) onComplete();
        return;
    }
    Transform& light = imageLight->transform();
    light.SetPosition(start);
    imageLight->gameObject().SetActive(true);
    const Handle<HintAni> self(this);
    // The move belongs to the light: destroying the hint ends it without its callback.
    DOMove(light, hintPos, kTravelSeconds).OnComplete([self, onComplete = std::move(onComplete)] {
        HintAni* hint = self.get();
        if (!hint) return;
        if (GameObject* mag = hint->magnifiler.get()) mag->SetActive(true);
        if (hint->imageLight) hint->imageLight->gameObject().SetActive(false);
        if (onComplete) onComplete();
    });
}

// Level::ShowHint moves the magnifier under a picture's top layer, so destroying the hint's own
// tree would leave it lying there.
void HintAni::OnDestroy() {
    if (GameObject* mag = magnifiler.get()) world().Destroy(mag);
}

}  // namespace qw::game
