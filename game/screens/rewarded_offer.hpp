#pragma once
// An offer of the rewarded ad, as every screen that sells something for an ad makes it: through
// the ad loading screen, with the offering screen's own token, and not a second time while an
// ad of the unit is on screen (a second tap in the frame that started it).
namespace qw::game {

class AdReward;

void OfferRewardedAd(AdReward& unit, const void* token);

}  // namespace qw::game
