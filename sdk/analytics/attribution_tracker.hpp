#pragma once
// The attribution tracker: custom events by name, alone or with a dictionary of entries.
// Every operation may throw AnalyticsError.
#include <string>
#include <string_view>

#include "sdk/analytics/event_entries.hpp"

namespace qw::sdk {

// A custom event as the tracker sends it: its name and its data, in the order added.
struct TrackerEvent {
    std::string name;
    EventEntries data;

    void Add(std::string key, EventValue value) {
        data.push_back({std::move(key), std::move(value)});
    }
};

class AttributionTracker {
  public:
    virtual ~AttributionTracker() = default;
    virtual void TrackEvent(std::string_view name) = 0;
    virtual void TrackEvent(const TrackerEvent& event) = 0;
};

}  // namespace qw::sdk
