#pragma once
// The social SDK: started with a completion callback, then app activations and app events
// (a name, a value to sum and optional parameters). The completion callback always runs on the
// main thread, at the start of a frame (see AnalyticsServices::DeliverPending), never inside
// Init itself. Every operation may throw AnalyticsError.
#include <functional>
#include <string_view>

#include "sdk/analytics/event_entries.hpp"

namespace qw::sdk {

class SocialSdk {
  public:
    virtual ~SocialSdk() = default;
    virtual bool IsInitialized() const = 0;
    virtual void Init(std::function<void()> onInitComplete) = 0;
    virtual void ActivateApp() = 0;
    // Empty parameters: an event without any.
    virtual void LogAppEvent(std::string_view name, double valueToSum,
                             const EventEntries& parameters = {}) = 0;
};

}  // namespace qw::sdk
