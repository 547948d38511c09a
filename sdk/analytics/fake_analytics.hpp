#pragma once
// FakeAnalytics: the four services for tests and the headless driver. Every call that succeeds
// is recorded, in order across the four services, as one line of text:
//   "attribution TrackEvent start_level-01-05"
//   "standard-events LogEvent level_start {level_name=105}"
//   "progression AddProgressionEvent start {01, 05}"
//   "progression AddDesignEvent find_correct:2:7:lamp"
//   "social LogAppEvent opened {valueToSum=1, source=menu}"
// A service, or the next call to any service, can be told to throw AnalyticsError; a failed
// call is counted, not recorded. The social SDK's initialisation completes when the test says.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/analytics/attribution_tracker.hpp"
#include "sdk/analytics/progression_service.hpp"
#include "sdk/analytics/social_sdk.hpp"
#include "sdk/analytics/standard_events_service.hpp"

namespace qw::sdk {

class FakeAnalytics {
  public:
    FakeAnalytics();
    FakeAnalytics(const FakeAnalytics&) = delete;
    FakeAnalytics& operator=(const FakeAnalytics&) = delete;

    StandardEventsService& standardEvents() { return standard_; }
    AttributionTracker& tracker() { return tracker_; }
    ProgressionService& progression() { return progression_; }
    SocialSdk& social() { return social_; }

    const std::vector<std::string>& calls() const { return calls_; }
    // The recorded calls of one service, in order.
    std::vector<std::string> CallsOf(std::string_view service) const;
    void ClearCalls() { calls_.clear(); }
    int failedCalls() const { return failedCalls_; }

    // Every later call of `service` ("standard-events", "attribution", "progression",
    // "social") throws AnalyticsError(message); an empty message stops the failing.
    void FailService(std::string_view service, std::string message);
    // The next call to any service throws AnalyticsError(message).
    void FailNextCall(std::string message);

    // Social SDK: runs the completion callbacks of every Init so far, in order, after marking
    // the SDK initialised.
    void CompleteSocialInit();
    int pendingSocialInits() const { return static_cast<int>(socialInits_.size()); }

  private:
    // Throws when the call is to fail; else records "<service> <text>".
    void Record(std::string_view service, const std::string& text);

    class Standard final : public StandardEventsService {
      public:
        explicit Standard(FakeAnalytics& fake) : fake_(fake) {}
        void LogEvent(std::string_view name) override;
        void LogEvent(std::string_view name, std::string_view parameterName,
                      std::string_view parameterValue) override;
        void LogEvent(std::string_view name,
                      const std::vector<StringParameter>& parameters) override;

      private:
        FakeAnalytics& fake_;
    };
    class Tracker final : public AttributionTracker {
      public:
        explicit Tracker(FakeAnalytics& fake) : fake_(fake) {}
        void TrackEvent(std::string_view name) override;
        void TrackEvent(const TrackerEvent& event) override;

      private:
        FakeAnalytics& fake_;
    };
    class Progression final : public ProgressionService {
      public:
        explicit Progression(FakeAnalytics& fake) : fake_(fake) {}
        void Initialize() override;
        void AddProgressionEvent(ProgressionStatus status, std::string_view progression01,
                                 std::string_view progression02) override;
        void AddDesignEvent(std::string_view eventId) override;

      private:
        FakeAnalytics& fake_;
    };
    class Social final : public SocialSdk {
      public:
        explicit Social(FakeAnalytics& fake) : fake_(fake) {}
        bool IsInitialized() const override { return fake_.socialInitialized_; }
        void Init(std::function<void()> onInitComplete) override;
        void ActivateApp() override;
        void LogAppEvent(std::string_view name, double valueToSum,
                         const EventEntries& parameters = {}) override;

      private:
        FakeAnalytics& fake_;
    };

    Standard standard_;
    Tracker tracker_;
    Progression progression_;
    Social social_;
    std::vector<std::string> calls_;
    std::vector<std::pair<std::string, std::string>> failingServices_;
    std::string failNext_;
    int failedCalls_ = 0;
    bool socialInitialized_ = false;
    std::vector<std::function<void()>> socialInits_;
};

}  // namespace qw::sdk
