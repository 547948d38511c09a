/*
 * Holds one pending ad request and passes it on to the rewarded unit once that is loaded. Both
 * ShowAd overloads go through Store to ImpressionAd, which either presents at once or starts a
 * load and shows the screen; from then on OnUpdate polls the status.
 */
#include "game/screens/ad_loading/ui_ad_loading_panel.hpp"

#include <utility>

#include "engine/core/assert.hpp"
#include "engine/ui/button.hpp"
#include "game/ads/ad_reward.hpp"

namespace qw::game {

void UIAdLoadingPanel::OnFirstFrame() {
    QW_ASSERT(buttonClose, "the ad loading screen has no close button");
    buttonClose->onClick.Add(this, &UIAdLoadingPanel::ButtonOnClose);
}

void UIAdLoadingPanel::ShowAd(AdReward* unit, const void* context, std::function<void()> closed) {
    Store(unit, context, closed ? WeakCallback<>(std::move(closed)) : WeakCallback<>());
}

void UIAdLoadingPanel::ShowAd(AdReward* unit, const void* context, const Object* owner,
                              std::function<void()> closed) {
    Store(unit, context, WeakCallback<>(owner, std::move(closed)));
}

void UIAdLoadingPanel::Store(AdReward* unit, const void* context, WeakCallback<> closed) {
    QW_ASSERT(unit, "an ad offer came to the loading screen without the rewarded unit");
    ad = unit;
    ctx = context;
    onClose = std::move(closed);
    ImpressionAd();
}

void UIAdLoadingPanel::ImpressionAd() {
    AdReward* unit = ad.get();
    if (!unit) return;
    if (unit->status != AdStatus::Loaded) {
        unit->Load();
        Show();
        return;
    }
    PresentAd();
}

void UIAdLoadingPanel::OnUpdate() {
    AdReward* unit = ad.get();
    if (unit && unit->status == AdStatus::Loaded) PresentAd();
}

void UIAdLoadingPanel::PresentAd() {
    AdReward* unit = ad.get();
    const void* token = ctx;
    // The request is cleared before the unit is shown, so code run from within Show does not find
    // the old one still pending.
    ad.reset();
    ctx = nullptr;
    if (unit) unit->Show(token);
    Hide();
}

void UIAdLoadingPanel::ButtonOnClose() {
    Hide();
}

void UIAdLoadingPanel::OnHide() {
    // Moved out before the call, so a callback that stores a new request does not have its own
    // callback wiped afterwards.
    WeakCallback<> closed = std::move(onClose);
    onClose.Reset();
    closed();
}

}  // namespace qw::game
