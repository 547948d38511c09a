// The ad manager's reports to the analytics services: "adsdk_init_start" when the ad service
// starts, "adsdk_init_end" with its start-up time in whole seconds ("time") when it is up. Both
// go to the attribution tracker through AnManager, inside the reports' catch.
#include "game/ads/ad_manager.hpp"
#include "game/analytics/an_manager.hpp"

namespace qw::game {

void AdManager::LogAdSdkInitStart() {
    AnManager::LogEvent("adsdk_init_start");
}

void AdManager::LogAdSdkInitEnd(int seconds) {
    AnManager::LogEvent("adsdk_init_end", {{"time", std::int64_t{seconds}}});
}

}  // namespace qw::game
