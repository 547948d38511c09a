#pragma once
// The analytics services as the game reaches them: world services, set while the analytics
// holder (AnalyticsSdk) lives, or by a test (with a FakeAnalytics).
#include "engine/core/world.hpp"
#include "sdk/analytics/attribution_tracker.hpp"
#include "sdk/analytics/progression_service.hpp"
#include "sdk/analytics/social_sdk.hpp"
#include "sdk/analytics/standard_events_service.hpp"

namespace qw::game {

struct AnalyticsServices {
    sdk::StandardEventsService& standardEvents;
    sdk::AttributionTracker& tracker;
    sdk::ProgressionService& progression;
    sdk::SocialSdk& social;
};

// The world's analytics services. Throws sdk::AnalyticsError naming the first one that is not
// there (the analytics holder has not started, or a test gave none): a report that meets it
// logs it like any other failure.
AnalyticsServices AnalyticsServicesOf(const World& world);

// Makes the four services of `bundle` (QueuedAnalytics, FakeAnalytics) the world's, until
// RemoveAnalyticsServices. The bundle must outlive that.
template <class Bundle>
void InstallAnalyticsServices(World& world, Bundle& bundle) {
    world.SetService<sdk::StandardEventsService>(&bundle.standardEvents());
    world.SetService<sdk::AttributionTracker>(&bundle.tracker());
    world.SetService<sdk::ProgressionService>(&bundle.progression());
    world.SetService<sdk::SocialSdk>(&bundle.social());
}

void RemoveAnalyticsServices(World& world);

}  // namespace qw::game
