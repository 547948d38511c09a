/*
 * Turns service calls into lines of text in one shared list, or throws in their place when a test
 * has asked for a failure. The four nested services keep no state: each formats its arguments and
 * hands them to Record of the owning object, which alone decides between failing and recording.
 * Callbacks given to the social Init wait in a list until CompleteSocialInit runs them. Nothing
 * here locks, so calls must not overlap between threads.
 */
#include "sdk/analytics/fake_analytics.hpp"

#include <utility>

#include "sdk/analytics/analytics_error.hpp"
#include "sdk/analytics/queued_services.hpp"

namespace qw::sdk {
namespace {

// No entries give " {}", so an event sent with an empty list reads differently from one sent by
// name alone, which has no braces.
std::string Braced(const EventEntries& entries) {
    std::string text = " {";
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (i > 0) text += ", ";
        text += entries[i].key + "=" + EventValueText(entries[i].value);
    }
    return text + "}";
}

}  // namespace

// The services may only store the reference here: calls_ and the failure settings are declared
// after them and do not exist yet.
FakeAnalytics::FakeAnalytics()
    : standard_(*this), tracker_(*this), progression_(*this), social_(*this) {}

std::vector<std::string> FakeAnalytics::CallsOf(std::string_view service) const {
    // The space ends the service name, so a service whose name merely begins with the same letters
    // does not match.
    const std::string prefix = std::string(service) + " ";
    std::vector<std::string> out;
    for (const std::string& call : calls_)
        if (call.compare(0, prefix.size(), prefix) == 0) out.push_back(call);
    return out;
}

// Removes the old entry before adding a new one, so a service has at most one message and the
// latest wins; an empty message only removes.
void FakeAnalytics::FailService(std::string_view service, std::string message) {
    for (auto it = failingServices_.begin(); it != failingServices_.end(); ++it) {
        if (it->first == service) {
            failingServices_.erase(it);
            break;
        }
    }
    if (!message.empty()) failingServices_.emplace_back(std::string(service), std::move(message));
}

void FakeAnalytics::FailNextCall(std::string message) {
    failNext_ = std::move(message);
}

// Checks the one-time failure before the lasting ones, so when both are set the one-time message
// is thrown and the service goes on failing afterwards.
void FakeAnalytics::Record(std::string_view service, const std::string& text) {
    if (!failNext_.empty()) {
        ++failedCalls_;
        // The exchange empties failNext_ as it throws, which limits the failure to one call.
        throw AnalyticsError(std::exchange(failNext_, {}));
    }
    for (const auto& [failing, message] : failingServices_) {
        if (failing == service) {
            ++failedCalls_;
            throw AnalyticsError(message);
        }
    }
    calls_.push_back(std::string(service) + " " + text);
}

void FakeAnalytics::CompleteSocialInit() {
    socialInitialized_ = true;
    std::vector<std::function<void()>> done;
    // Taking the list out first lets a callback call Init again: the new callback lands in the
    // emptied socialInits_ and waits for the next completion, and the loop below is not disturbed.
    done.swap(socialInits_);
    for (auto& callback : done)
        if (callback) callback();
}

void FakeAnalytics::Standard::LogEvent(std::string_view name) {
    fake_.Record(kStandardEventsServiceName, "LogEvent " + std::string(name));
}

void FakeAnalytics::Standard::LogEvent(std::string_view name, std::string_view parameterName,
                                       std::string_view parameterValue) {
    fake_.Record(kStandardEventsServiceName,
                 "LogEvent " + std::string(name) +
                     Braced({{std::string(parameterName), std::string(parameterValue)}}));
}

void FakeAnalytics::Standard::LogEvent(std::string_view name,
                                       const std::vector<StringParameter>& parameters) {
    EventEntries entries;
    for (const StringParameter& p : parameters) entries.push_back({p.name, p.value});
    fake_.Record(kStandardEventsServiceName, "LogEvent " + std::string(name) + Braced(entries));
}

void FakeAnalytics::Tracker::TrackEvent(std::string_view name) {
    fake_.Record(kAttributionServiceName, "TrackEvent " + std::string(name));
}

void FakeAnalytics::Tracker::TrackEvent(const TrackerEvent& event) {
    fake_.Record(kAttributionServiceName, "TrackEvent " + event.name + Braced(event.data));
}

void FakeAnalytics::Progression::Initialize() {
    fake_.Record(kProgressionServiceName, "Initialize");
}

// Formats its own braces because the two values have no keys: "{01, 05}".
void FakeAnalytics::Progression::AddProgressionEvent(ProgressionStatus status,
                                                     std::string_view progression01,
                                                     std::string_view progression02) {
    fake_.Record(kProgressionServiceName,
                 "AddProgressionEvent " + std::string(ProgressionStatusName(status)) + " {" +
                     std::string(progression01) + ", " + std::string(progression02) + "}");
}

void FakeAnalytics::Progression::AddDesignEvent(std::string_view eventId) {
    fake_.Record(kProgressionServiceName, "AddDesignEvent " + std::string(eventId));
}

void FakeAnalytics::Social::Init(std::function<void()> onInitComplete) {
    // Recorded first: when this throws, the callback is not kept and will never run.
    fake_.Record(kSocialServiceName, "Init");
    fake_.socialInits_.push_back(std::move(onInitComplete));
}

void FakeAnalytics::Social::ActivateApp() {
    fake_.Record(kSocialServiceName, "ActivateApp");
}

void FakeAnalytics::Social::LogAppEvent(std::string_view name, double valueToSum,
                                        const EventEntries& parameters) {
    // valueToSum leads the entries, and the caller's parameters follow in their own order.
    EventEntries entries{{"valueToSum", valueToSum}};
    entries.insert(entries.end(), parameters.begin(), parameters.end());
    fake_.Record(kSocialServiceName, "LogAppEvent " + std::string(name) + Braced(entries));
}

}  // namespace qw::sdk
