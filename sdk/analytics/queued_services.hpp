#pragma once
// The four services as this install ships them: every call becomes one event in the durable
// queue (EventQueue), under the service's name, with the call's name and parameters. A call
// that cannot store its event throws AnalyticsError.
//
//   service            event                       params
//   "standard-events"  the event's name            the string parameters, in order
//   "attribution"      the custom event's name     the event's data, in order
//   "progression"      "initialize"                -
//                      "progression"               status ("start", "complete", "fail"),
//                                                  progression01, progression02
//                      "design"                    eventId
//   "social"           "initialize"                -
//                      "activate_app"              -
//                      the app event's name        valueToSum, then the event's parameters
#include <memory>
#include <string_view>

#include "sdk/analytics/attribution_tracker.hpp"
#include "sdk/analytics/event_queue.hpp"
#include "sdk/analytics/main_thread_post.hpp"
#include "sdk/analytics/progression_service.hpp"
#include "sdk/analytics/social_sdk.hpp"
#include "sdk/analytics/standard_events_service.hpp"

namespace qw::sdk {

constexpr std::string_view kStandardEventsServiceName = "standard-events";
constexpr std::string_view kAttributionServiceName = "attribution";
constexpr std::string_view kProgressionServiceName = "progression";
constexpr std::string_view kSocialServiceName = "social";

class QueuedStandardEvents final : public StandardEventsService {
  public:
    explicit QueuedStandardEvents(EventQueue& queue) : queue_(queue) {}
    void LogEvent(std::string_view name) override;
    void LogEvent(std::string_view name, std::string_view parameterName,
                  std::string_view parameterValue) override;
    void LogEvent(std::string_view name, const std::vector<StringParameter>& parameters) override;

  private:
    EventQueue& queue_;
};

class QueuedAttributionTracker final : public AttributionTracker {
  public:
    explicit QueuedAttributionTracker(EventQueue& queue) : queue_(queue) {}
    void TrackEvent(std::string_view name) override;
    void TrackEvent(const TrackerEvent& event) override;

  private:
    EventQueue& queue_;
};

class QueuedProgressionService final : public ProgressionService {
  public:
    explicit QueuedProgressionService(EventQueue& queue) : queue_(queue) {}
    void Initialize() override;
    void AddProgressionEvent(ProgressionStatus status, std::string_view progression01,
                             std::string_view progression02) override;
    void AddDesignEvent(std::string_view eventId) override;

  private:
    EventQueue& queue_;
};

// Initialisation is recorded at once and completes on the main thread at the start of the next
// frame, where the completion callback runs.
class QueuedSocialSdk final : public SocialSdk {
  public:
    QueuedSocialSdk(EventQueue& queue, MainThreadPost post)
        : queue_(queue), post_(std::move(post)) {}
    bool IsInitialized() const override { return *initialized_; }
    void Init(std::function<void()> onInitComplete) override;
    void ActivateApp() override;
    void LogAppEvent(std::string_view name, double valueToSum,
                     const EventEntries& parameters = {}) override;

  private:
    EventQueue& queue_;
    MainThreadPost post_;
    // Shared with the completion job, which may run after this object is gone.
    std::shared_ptr<bool> initialized_ = std::make_shared<bool>(false);
};

}  // namespace qw::sdk
