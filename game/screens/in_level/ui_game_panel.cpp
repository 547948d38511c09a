/*
 * Drives the controls laid over a running level. A tap on a paid hint or on extra time pauses the
 * level and hands the one rewarded unit to the ad loading screen together with that offer's token.
 * The unit's complete event pays out by matching the token, and its close event resumes the level.
 * Between taps, the update rests or frees animations, and the late update brings the ad badge and
 * the extra-time offer in line with the level's state. The level is read through a handle that may
 * be empty, so each step checks it first.
 */
#include "game/screens/in_level/ui_game_panel.hpp"

#include <string>

#include "engine/core/assert.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/ui/button.hpp"
#include "game/ads/ad_manager.hpp"
#include "game/ads/ad_reward.hpp"
#include "game/level/game_state.hpp"
#include "game/level/level.hpp"
#include "game/level/picture_area.hpp"
#include "game/screens/ad_loading/ui_ad_loading_panel.hpp"
#include "game/screens/pause/ui_pause_panel.hpp"
#include "game/screens/ui_manager.hpp"

namespace qw::game {

void UIGamePanel::OnFirstFrame() {
    if (buttonHint) buttonHint->onClick.Add(this, &UIGamePanel::ButtonHintOnClick);
    if (buttonPause) buttonPause->onClick.Add(this, &UIGamePanel::ButtonPauseOnClick);
    if (buttonAdTime) buttonAdTime->onClick.Add(this, &UIGamePanel::ButonAdTimeOnClick);
    AdReward* unit = AdManager::GetReward(AdManager::RewardId);
    QW_ASSERT(unit, "the in-level screen found no rewarded ad unit");
    ad = unit;
    unit->EventClose.Add(this, &UIGamePanel::Ad_EventClose);
    unit->EventComplete.Add(this, &UIGamePanel::Ad_EventComplete);
}

bool UIGamePanel::HintIsFree() const {
    const Level* current = level.get();
    return current && current->chapterId == 1 && current->levelId == 1;
}

// This screen is a BasePanel too, so it is skipped in the search; otherwise it could count as the
// screen in front of itself.
bool UIGamePanel::LevelWaitsBehindAScreen() const {
    const Level* current = level.get();
    if (!current || current->state != GameState::Pause || !UIManager::ins) return false;
    for (const BasePanel* screen :
         UIManager::ins->gameObject().GetComponentsInChildren<BasePanel>())
        if (screen != this && screen->IsShown()) return true;
    return false;
}

void UIGamePanel::OnUpdate() {
    // The level's own pause (the tutorial's prompt) keeps everything moving: only a level
    // left waiting behind a screen holds its frame animations, here and on its pictures.
    if (!LevelWaitsBehindAScreen()) {
        if (rest_.holding()) rest_.Release();
        return;
    }
    // Repeated on every update while the wait lasts, not only on the first.
    rest_.Hold(gameObject());
    if (const Level* current = level.get())
        for (const PictureArea* area : {current->areaA, current->areaB})
            if (area && area->tops) rest_.Hold(*area->tops);
}

void UIGamePanel::OnHide() {
    // Hiding the screen in the middle of a wait ends the hold here, without relying on a later
    // update to do it.
    rest_.Release();
}

void UIGamePanel::OnLateUpdate() {
    // With no level the badge is hidden, as on the free one. SetActive is called only when the
    // state differs.
    const bool costsAnAd = level.get() && !HintIsFree();
    if (hintAdBadge && hintAdBadge->activeSelf() != costsAnAd) hintAdBadge->SetActive(costsAnAd);
    UpdateAdTimeAni();
}

void UIGamePanel::UpdateAdTimeAni() {
    if (!adTimeAni) return;
    // The limit is inclusive: 30 s left shows the offer, 30.5 s does not. Any state other than
    // Playing hides it, so it also goes away while its own ad has the level paused.
    const Level* current = level.get();
    const bool shortOfTime =
        current && current->state == GameState::Playing && current->RemainingTime() <= kShortTime;
    if (adTimeAni->activeSelf() == shortOfTime) return;
    adTimeAni->SetActive(shortOfTime);
    Log::Info(std::string(">>>>adTimeAni=") + (shortOfTime ? "True" : "False"));
}

void UIGamePanel::ButtonHintOnClick() {
    Level* current = level.get();
    // Asked before the free and paid paths part, so a level that cannot show a hint is neither
    // paused nor made to cost an ad.
    if (!current || !current->CanHint()) return;
    if (HintIsFree()) {
        current->Hint(kTutorialHintPicture);
        return;
    }
    AdReward* unit = ad.get();
    auto* loading = UIManager::Get<UIAdLoadingPanel>();
    QW_ASSERT(unit && loading, "the hint offer needs the rewarded unit and the ad loading screen");
    current->Pause();
    loading->ShowAd(unit, &hintAdContext, this, [this] {
        // The player gave up waiting: play on. Once the ad is up, its close resumes the level.
        AdReward* shown = ad.get();
        // Both handles are read afresh, since the level or the unit may have gone during the wait.
        // A missing unit counts as giving up, so the level does not stay paused.
        Level* now = level.get();
        if (now && (!shown || shown->status != AdStatus::Show)) now->Resume();
    });
}

void UIGamePanel::ButonAdTimeOnClick() {
    Level* current = level.get();
    AdReward* unit = ad.get();
    // Not a second offer while the ad of the first is on screen (a second tap in its frame).
    if (!current || !unit || unit->status == AdStatus::Show) return;
    auto* loading = UIManager::Get<UIAdLoadingPanel>();
    QW_ASSERT(loading, "the extra-time offer needs the ad loading screen");
    current->Pause();
    loading->ShowAd(unit, &timeAdContext, this, [this] {
        AdReward* shown = ad.get();
        if (shown && shown->status == AdStatus::Show) return;  // the ad's close resumes
        if (Level* now = level.get()) now->Resume();
    });
}

void UIGamePanel::Ad_EventComplete(AdReward& unit) {
    Level* current = level.get();
    if (!current) return;
    // The token tells which offer asked for the ad; a reward carrying neither token leaves the
    // level untouched.
    if (unit.IsContext(&hintAdContext)) current->Hint(kAnyHintPicture);
    if (unit.IsContext(&timeAdContext)) current->AddTime(kAdExtraTime);
}

void UIGamePanel::Ad_EventClose(AdItem& unit) {
    Level* current = level.get();
    if (current && (unit.IsContext(&hintAdContext) || unit.IsContext(&timeAdContext)))
        current->Resume();
}

void UIGamePanel::ButtonPauseOnClick() {
    if (UIPausePanel* pause = UIManager::Get<UIPausePanel>()) pause->Show();
}

}  // namespace qw::game
