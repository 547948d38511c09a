/*
 * Shows the remaining time and raises the warning as it runs out. The text is refreshed on every
 * update, but warnings and sounds depend on the whole-second count, which is compared with the
 * last one so that each change acts once. The count also selects the stage: a pulse on dropping to
 * 30 or below, a blink with sound from 10 down, and no overlay at zero. The overlay is optional,
 * and the sound plays without it.
 */
#include "game/level/timer_view.hpp"

#include <cmath>
#include <cstdio>

#include "engine/core/game_object.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_tweens.hpp"
#include "game/effects/audio_manager.hpp"

namespace qw::game {
namespace {

constexpr float kWarningAlpha = 0.65f;
constexpr float kFadeSeconds = 0.6f;
constexpr float kHoldSeconds = 0.4f;

}  // namespace

std::string TimerView::FormatTime(float remaining) {
    const float r = std::max(0.f, remaining);  // the level never shows time beyond its end
    const int minutes = static_cast<int>(std::trunc(r / 60));
    const int seconds = static_cast<int>(std::trunc(std::fmod(r, 60.f)));
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d", minutes, seconds);
    return buf;
}

// Rounds up where the text truncates: with 10.2 seconds left the text reads 00:10 but the count is
// 11, so the blinking starts once 10 or less remain.
int TimerView::CountOf(float remaining) {
    return static_cast<int>(std::ceil(std::max(0.f, remaining)));
}

// The count of -1 matches no real count, so the update below runs a tick at once. The old warning
// is stopped first, or it would take down one started by that tick.
void TimerView::Init(float playTime, float maxTime) {
    _countDownI = -1;
    StopWarning();
    UpdateTime(playTime, maxTime);
}

void TimerView::UpdateTime(float playTime, float maxTime) {
    const float remaining = maxTime - playTime;
    if (textTime) textTime->text = FormatTime(remaining);
    const int count = CountOf(remaining);
    if (count != _countDownI) {
        SecondTick(count, _countDownI);
        _countDownI = count;
    }
}

void TimerView::SecondTick(int count, int prev) {
    // The pulse needs a step down from above 30. A level that starts with 25 seconds has a
    // previous count of -1 and gets no pulse.
    if (count >= 11 && count <= 30 && prev > 30) {
        StartWarningPulse();
    } else if (count <= 10) {
        StartCountdownBlink(count);
    }
    // This comes after the blink branch, which also runs for zero, so the overlay just shown there
    // is hidden again.
    if (count > 30 || count == 0) StopWarning();
    if (count == 0 && prev == 1) PlayCountDown();
}

void TimerView::StartWarningPulse() {
    if (!imageWarning) return;
    imageWarning->gameObject().SetActive(true);
    warningSeq = Tweens::NewSequence(this);
    warningSeq.Append(DOFade(*imageWarning, kWarningAlpha, kFadeSeconds).SetEase(Ease::OutCubic))
        .AppendInterval(kHoldSeconds)
        .Append(DOFade(*imageWarning, 0, kFadeSeconds).SetEase(Ease::OutCubic))
        .AppendInterval(kHoldSeconds);
}

// Even counts show the overlay at full alpha and fade it to 0.65; odd counts keep it at 0. So 10
// is lit, 9 is dark, 8 is lit.
void TimerView::StartCountdownBlink(int count) {
    if (imageWarning) {
        const bool even = count % 2 == 0;
        imageWarning->gameObject().SetActive(true);
        imageWarning->color = Color{1, 1, 1, even ? 1.f : 0.f};
        warningSeq = Tweens::NewSequence(this);
        warningSeq.Append(DOFade(*imageWarning, even ? kWarningAlpha : 0.f, kFadeSeconds)
                              .SetEase(Ease::OutCubic));
    }
    PlayCountDown();
}

void TimerView::StopWarning() {
    if (warningSeq.id().IsNull()) return;
    if (imageWarning) imageWarning->gameObject().SetActive(false);
    warningSeq.Kill();
    // An empty sequence has a null id, which makes a further stop return early until a new warning
    // starts.
    warningSeq = Sequence();
}

void TimerView::PlayCountDown() {
    if (AudioManager::ins) AudioManager::ins->PlaySound(clipCountDown);
}

}  // namespace qw::game
