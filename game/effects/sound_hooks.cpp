/*
 * Routes button clicks, shows and first frames to the audio manager, which is looked up when the
 * sound is due; without one nothing plays.
 */
#include "game/effects/sound_hooks.hpp"

#include <utility>

#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "game/effects/audio_manager.hpp"

namespace qw::game {

void ButtonClickSound::OnCreate() {
    if (auto* button = GetComponent<Button>()) {
        button->onClick.Add(this, [this] {
            // The clip is chosen at the click, so one assigned after OnCreate, as WithClickSound
            // does, still counts.
            if (AudioManager* audio = AudioManager::ins)
                audio->PlaySound(clickSound ? clickSound : audio->clipTap);
        });
    }
}

Button* WithClickSound(Button* button, AudioClipPtr clip) {
    if (!button) return nullptr;
    auto* sound = button->gameObject().GetComponent<ButtonClickSound>();
    // An existing component is reused, so a second call replaces the clip and adds no second click
    // handler.
    if (!sound) sound = button->gameObject().AddComponent<ButtonClickSound>();
    sound->clickSound = std::move(clip);
    return button;
}

void PlaySoundOnEnable::OnShow() {
    if (AudioManager::ins) AudioManager::ins->PlaySound(clip);
}

void PlaySoundOnStart::OnFirstFrame() {
    if (AudioManager::ins) AudioManager::ins->PlaySound(clip);
}

}  // namespace qw::game
