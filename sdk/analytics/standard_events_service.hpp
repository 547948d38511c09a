#pragma once
// The standard-events analytics service: events by name, with no parameter, one string
// parameter or a list of them, and the service's predefined names for level events. Every
// operation may throw AnalyticsError.
#include <string_view>
#include <vector>

#include "sdk/analytics/event_entries.hpp"

namespace qw::sdk {

class StandardEventsService {
  public:
    static constexpr std::string_view kEventLevelStart = "level_start";
    static constexpr std::string_view kEventLevelEnd = "level_end";
    static constexpr std::string_view kParameterLevelName = "level_name";
    static constexpr std::string_view kParameterSuccess = "success";

    virtual ~StandardEventsService() = default;
    virtual void LogEvent(std::string_view name) = 0;
    virtual void LogEvent(std::string_view name, std::string_view parameterName,
                          std::string_view parameterValue) = 0;
    virtual void LogEvent(std::string_view name,
                          const std::vector<StringParameter>& parameters) = 0;
};

}  // namespace qw::sdk
