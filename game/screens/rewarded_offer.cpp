/*
 * Hands the ad unit and the caller's token to the ad loading screen, which must exist by then; a
 * unit already showing is ignored.
 */
#include "game/screens/rewarded_offer.hpp"

#include "engine/core/assert.hpp"
#include "game/ads/ad_reward.hpp"
#include "game/screens/ad_loading/ui_ad_loading_panel.hpp"
#include "game/screens/ui_manager.hpp"

namespace qw::game {

void OfferRewardedAd(AdReward& unit, const void* token) {
    if (unit.status == AdStatus::Show) return;
    UIAdLoadingPanel* loading = UIManager::Get<UIAdLoadingPanel>();
    QW_ASSERT(loading, "the scene has no ad loading screen");
    loading->ShowAd(&unit, token);
}

}  // namespace qw::game
