#pragma once
// Rumble on the first haptic device SDL finds. The haptic subsystem is started on the first
// Play; without a device that can rumble, Play does nothing, quietly.
namespace qw {

class HapticRumble {
  public:
    HapticRumble() = default;
    ~HapticRumble();
    HapticRumble(const HapticRumble&) = delete;
    HapticRumble& operator=(const HapticRumble&) = delete;

    // `strength` from 0 to 1.
    void Play(float strength, unsigned milliseconds);
    // Whether a device that can rumble was found (after the first Play).
    bool available() const { return haptic_ != nullptr; }

  private:
    void Open();

    bool tried_ = false;
    bool subsystemStarted_ = false;
    void* haptic_ = nullptr;  // SDL_Haptic*
};

}  // namespace qw
