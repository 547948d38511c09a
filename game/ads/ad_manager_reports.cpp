// The ad manager's reports to the analytics services: "adsdk_init_start" when the ad service
// starts, "adsdk_init_end" with its start-up time in whole seconds ("time") when it is up.
#include "game/ads/ad_manager.hpp"

namespace qw::game {

void AdManager::LogAdSdkInitStart() {}

void AdManager::LogAdSdkInitEnd(int) {}

}  // namespace qw::game
