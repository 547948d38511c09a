#include "game/screens/pause/ui_switch.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "game/effects/audio_manager.hpp"

namespace qw::game {

void UISwitch::OnCreate() {
    if (!button) button = GetComponent<Button>();
    if (button) button->onClick.Add(this, &UISwitch::OnClick);
    SetOn(isOn);
}

void UISwitch::OnClick() {
    if (AudioManager::ins) AudioManager::ins->PlaySound(audioClip);
    SetOn(!isOn);
    EventChange.Raise(isOn);
}

void UISwitch::SetOn(bool on) {
    isOn = on;
    // The images' objects go on and off with them, so what they carry (a glyph) follows.
    if (imageOn) imageOn->gameObject().SetActive(on);
    if (imageOff) imageOff->gameObject().SetActive(!on);
    Image* shown = on ? imageOn : imageOff;
    if (button && shown) button->targetGraphic = shown;
}

}  // namespace qw::game
