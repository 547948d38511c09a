/*
 * Runs the unit's state machine. Each trigger checks the status, sets the new one and only then
 * calls a hook, an event or the manager, so code that calls back into the unit meets the new
 * state. Failed loads and ended shows both return to Closed and leave the next Load to the
 * manager's delay.
 */
#include "game/ads/ad_item.hpp"

#include <algorithm>

#include "engine/core/assert.hpp"
#include "game/ads/ad_manager.hpp"

namespace qw::game {

float AdItem::RetryDelay(std::int32_t attempt) {
    // Attempt 3 gives 1 << 3 = 8 s, and attempt 9 is clamped to 6 and gives 64 s.
    const int power = std::clamp(attempt, 0, kMaxBackOffPower);
    return static_cast<float>(1 << power);
}

void AdItem::Init() {
    if (status != AdStatus::None) return;
    status = AdStatus::Inited;
    OnInit();
    if (initedLoadAd) Load();
}

void AdItem::Load() {
    switch (status) {
        case AdStatus::None:
            initedLoadAd = true;
            return;
        case AdStatus::Inited:
        case AdStatus::Closed:
            status = AdStatus::Loading;
            OnLoad();
            return;
        case AdStatus::Loading:
        case AdStatus::Loaded:
        case AdStatus::Show:
            return;
    }
}

void AdItem::Show(const void* showContext) {
    if (status != AdStatus::Loaded) return;
    status = AdStatus::Show;
    context = showContext;
    ExecShowAd();
    OnShow(showContext);
}

void AdItem::EmitLoaded() {
    if (status != AdStatus::Loading) return;
    status = AdStatus::Loaded;
    retryAttempt = 0;
}

void AdItem::EmitLoadError() {
    if (status != AdStatus::Loading) return;
    status = AdStatus::Closed;
    // Counted before the delay is worked out, so the first failure waits 2 s, not 1.
    ++retryAttempt;
    QW_ASSERT(AdManager::ins, "an ad unit reloads through the ad manager, and there is none");
    AdManager::ins->DelayLoad(*this, RetryDelay(retryAttempt));
}

void AdItem::EmitShowError() {
    Close();
}

void AdItem::EmitClose() {
    Close();
}

void AdItem::Close() {
    if (status != AdStatus::Show) return;
    status = AdStatus::Closed;
    OnClose();
    // Listeners already see Closed and may call Load themselves; the delayed load queued below
    // then does nothing if the unit is still loading or loaded.
    EventClose.Raise(*this);
    ExecCloseAd(kReloadAfterClose);
}

void AdItem::ExecShowAd() {
    AdManager::OnAdShow(*this);
}

void AdItem::ExecCloseAd(float delay) {
    AdManager::OnAdClosed(*this);
    QW_ASSERT(AdManager::ins, "an ad unit reloads through the ad manager, and there is none");
    AdManager::ins->DelayLoad(*this, delay);
}

}  // namespace qw::game
