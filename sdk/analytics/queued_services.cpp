/*
 * Turns each analytics call into one Append on a queue that the service objects hold by reference,
 * so the queue has to outlive them. Parameter values that arrive as string views are copied into
 * strings for the entries. The social SDK alone keeps further state: a shared flag that the job
 * posted by Init sets, so the event is recorded first and the SDK counts as initialized only once
 * that job has run.
 */
#include "sdk/analytics/queued_services.hpp"

#include <string>
#include <utility>

namespace qw::sdk {

void QueuedStandardEvents::LogEvent(std::string_view name) {
    queue_.Append(kStandardEventsServiceName, name);
}

void QueuedStandardEvents::LogEvent(std::string_view name, std::string_view parameterName,
                                    std::string_view parameterValue) {
    queue_.Append(kStandardEventsServiceName, name,
                  {{std::string(parameterName), std::string(parameterValue)}});
}

void QueuedStandardEvents::LogEvent(std::string_view name,
                                    const std::vector<StringParameter>& parameters) {
    EventEntries entries;
    for (const StringParameter& p : parameters) entries.push_back({p.name, p.value});
    queue_.Append(kStandardEventsServiceName, name, entries);
}

void QueuedAttributionTracker::TrackEvent(std::string_view name) {
    queue_.Append(kAttributionServiceName, name);
}

void QueuedAttributionTracker::TrackEvent(const TrackerEvent& event) {
    queue_.Append(kAttributionServiceName, event.name, event.data);
}

void QueuedProgressionService::Initialize() {
    queue_.Append(kProgressionServiceName, "initialize");
}

void QueuedProgressionService::AddProgressionEvent(ProgressionStatus status,
                                                   std::string_view progression01,
                                                   std::string_view progression02) {
    queue_.Append(kProgressionServiceName, "progression",
                  {{"status", std::string(ProgressionStatusName(status))},
                   {"progression01", std::string(progression01)},
                   {"progression02", std::string(progression02)}});
}

void QueuedProgressionService::AddDesignEvent(std::string_view eventId) {
    queue_.Append(kProgressionServiceName, "design", {{"eventId", std::string(eventId)}});
}

void QueuedSocialSdk::Init(std::function<void()> onInitComplete) {
    queue_.Append(kSocialServiceName, "initialize");
    // Append comes first, so if it throws, no job is posted, the flag stays as it was and the
    // callback is not run.
    post_([initialized = initialized_, done = std::move(onInitComplete)] {
        *initialized = true;
        // The flag is already true here, so a callback that asks IsInitialized gets true. Calling
        // an empty std::function would throw, hence the test.
        if (done) done();
    });
}

void QueuedSocialSdk::ActivateApp() {
    queue_.Append(kSocialServiceName, "activate_app");
}

void QueuedSocialSdk::LogAppEvent(std::string_view name, double valueToSum,
                                  const EventEntries& parameters) {
    // The caller's entries are appended unchecked, so a parameter also named valueToSum ends up as
    // a second entry.
    EventEntries entries{{"valueToSum", valueToSum}};
    entries.insert(entries.end(), parameters.begin(), parameters.end());
    queue_.Append(kSocialServiceName, name, entries);
}

}  // namespace qw::sdk
