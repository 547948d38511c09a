/*
 * Gathers the four analytics services from the world into one struct of references, and clears
 * them again. The lookup is all or nothing: one absent service throws, even when the caller wants
 * a different one.
 */
#include "game/analytics/analytics_services.hpp"

#include "sdk/analytics/analytics_error.hpp"

namespace qw::game {
namespace {

template <class T>
T& Required(const World& world, const char* what) {
    T* service = world.service<T>();
    if (!service) throw sdk::AnalyticsError(std::string(what) + " is not started");
    return *service;
}

}  // namespace

AnalyticsServices AnalyticsServicesOf(const World& world) {
    // A braced list is evaluated left to right, so the error names the first absent service in
    // this order.
    return {Required<sdk::StandardEventsService>(world, "the standard-events analytics service"),
            Required<sdk::AttributionTracker>(world, "the attribution tracker"),
            Required<sdk::ProgressionService>(world, "the progression analytics service"),
            Required<sdk::SocialSdk>(world, "the social SDK")};
}

void RemoveAnalyticsServices(World& world) {
    world.SetService<sdk::StandardEventsService>(nullptr);
    world.SetService<sdk::AttributionTracker>(nullptr);
    world.SetService<sdk::ProgressionService>(nullptr);
    world.SetService<sdk::SocialSdk>(nullptr);
}

}  // namespace qw::game
