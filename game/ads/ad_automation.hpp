#pragma once
// The ads' part of the automation script: the dump field "ads" (each unit's state, retry count
// and pending reloads, the ad on screen, the banner), the command "show-ad" that shows a loaded
// unit's ad on behalf of no screen, and the command "ad-sdk" that drives the scripted ad
// service (loads that fail or succeed, how shows end, reports by hand, delays, doubled
// reports, reports from another thread). docs/automation.md lists them.
#include <string>

namespace qw {
class AutomationRegistry;
}

namespace qw::game {

void RegisterAdAutomation(AutomationRegistry& registry);

// The dump field's value, as JSON.
std::string AdsJson();

}  // namespace qw::game
