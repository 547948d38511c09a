/*
 * Turns the player's music and sound settings into mute flags on two audio sources and plays
 * one-shot effects on the sound one.
 */
#include "game/effects/audio_manager.hpp"

#include "engine/audio/audio_source.hpp"
#include "game/content/player_data.hpp"

namespace qw::game {

AudioManager* AudioManager::ins = nullptr;

void AudioManager::OnCreate() {
    ins = this;
}

void AudioManager::OnDestroy() {
    // Another instance may have taken over ins since; its pointer must survive this one's end.
    if (ins == this) ins = nullptr;
}

void AudioManager::OnFirstFrame() {
    PlayerData::Ins().EventMusic.Add(this, &AudioManager::Ins_EventMusic);
    PlayerData::Ins().EventSound.Add(this, &AudioManager::Ins_EventSound);
    // Applies the settings as they stand now, without waiting for a first change.
    Ins_EventSound();
    Ins_EventMusic();
}

void AudioManager::PlaySound(const AudioClipPtr& clip) {
    if (sourceSound && clip) sourceSound->PlayOneShot(clip);
}

void AudioManager::Ins_EventSound() {
    if (sourceSound) sourceSound->SetMute(!PlayerData::Ins().IsSound());
}

void AudioManager::Ins_EventMusic() {
    if (sourceMusic) sourceMusic->SetMute(!PlayerData::Ins().IsMusic());
}

}  // namespace qw::game
