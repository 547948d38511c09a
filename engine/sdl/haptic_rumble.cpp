/*
 * Finds a rumble device once and plays on it. Play opens the device on its first call, and the
 * destructor undoes just the steps that succeeded.
 */
#include "engine/sdl/haptic_rumble.hpp"

#include <SDL.h>

namespace qw {

HapticRumble::~HapticRumble() {
    if (haptic_) SDL_HapticClose(static_cast<SDL_Haptic*>(haptic_));
    if (subsystemStarted_) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void HapticRumble::Open() {
    // Set before anything can fail, so a machine without a usable device is not searched again on
    // each Play.
    tried_ = true;
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return;
    subsystemStarted_ = true;
    if (SDL_NumHaptics() < 1) return;
    SDL_Haptic* haptic = SDL_HapticOpen(0);
    if (!haptic) return;
    if (SDL_HapticRumbleSupported(haptic) != SDL_TRUE || SDL_HapticRumbleInit(haptic) != 0) {
        SDL_HapticClose(haptic);
        return;
    }
    haptic_ = haptic;
}

void HapticRumble::Play(float strength, unsigned milliseconds) {
    if (!tried_) Open();
    if (haptic_) SDL_HapticRumblePlay(static_cast<SDL_Haptic*>(haptic_), strength, milliseconds);
}

}  // namespace qw
