/*
 * Sends custom events to the attribution tracker through the manager registered in ins, whose
 * creation also starts the progression service. The lookups of manager and services happen inside
 * RunCaught, so a missing one ends as a logged error and not as an exception at the caller.
 */
#include "game/analytics/an_manager.hpp"

#include "game/analytics/analytics_services.hpp"
#include "game/analytics/event_catalogue.hpp"
#include "sdk/analytics/analytics_error.hpp"

namespace qw::game {
namespace {

const World& WorldOfManager() {
    if (!AnManager::ins) throw sdk::AnalyticsError("there is no AnManager in the scene");
    return AnManager::ins->world();
}

}  // namespace

AnManager* AnManager::ins = nullptr;

void AnManager::OnCreate() {
    ins = this;
    // The start of the service is no report of the catalogue, but it may fail like one.
    RunCaught([this] { AnalyticsServicesOf(world()).progression.Initialize(); });
}

void AnManager::OnDestroy() {
    // If another manager was created in the meantime, ins already points to that one and must
    // outlast this object's end.
    if (ins == this) ins = nullptr;
}

void AnManager::LogEvent(std::string_view eventName) {
    RunCaught([&] { AnalyticsServicesOf(WorldOfManager()).tracker.TrackEvent(eventName); });
}

void AnManager::LogEvent(std::string_view eventName, const sdk::EventEntries& eDic) {
    RunCaught([&] { LogEventTracker(eventName, eDic); });
}

void AnManager::LogEventTracker(std::string_view eventName, const sdk::EventEntries& eDic) {
    sdk::TrackerEvent event{std::string(eventName), {}};
    for (const sdk::EventEntry& entry : eDic) event.Add(entry.key, entry.value);
    AnalyticsServicesOf(WorldOfManager()).tracker.TrackEvent(event);
}

}  // namespace qw::game
