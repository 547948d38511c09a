#pragma once
// The remaining-time display: the time as "mm:ss", a warning overlay that pulses once when
// 30 seconds are left and blinks with a tick sound through the last ten seconds.
#include <string>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/component.hpp"
#include "engine/tween/sequence.hpp"

namespace qw {
class Image;
class Text;
}  // namespace qw

namespace qw::game {

class TimerView : public Component {
  public:
    Text* textTime = nullptr;
    Image* imageWarning = nullptr;
    AudioClipPtr clipCountDown;
    Sequence warningSeq;   // the warning animation last started; a null id when none
    int _countDownI = -1;  // the whole-second count last shown; -1 none yet

    // Resets the display to playTime with no warning.
    void Init(float playTime, float maxTime);
    // Refreshes the text and, when the whole-second count changes, runs the second tick.
    void UpdateTime(float playTime, float maxTime);

    // "mm:ss" of the remaining seconds, each part truncated toward zero.
    static std::string FormatTime(float remaining);
    // The remaining seconds rounded up to a whole number.
    static int CountOf(float remaining);

  private:
    void SecondTick(int count, int prev);
    void StartWarningPulse();
    void StartCountdownBlink(int count);
    void StopWarning();
    void PlayCountDown();
};

}  // namespace qw::game
