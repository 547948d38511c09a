#pragma once
// The progression analytics service: started once, then progression events (a level started,
// completed or failed, named by two strings) and design events (one event-id string). Every
// operation may throw AnalyticsError.
#include <string_view>

namespace qw::sdk {

enum class ProgressionStatus { Start, Complete, Fail };

// "start", "complete", "fail".
std::string_view ProgressionStatusName(ProgressionStatus status);

class ProgressionService {
  public:
    virtual ~ProgressionService() = default;
    virtual void Initialize() = 0;
    virtual void AddProgressionEvent(ProgressionStatus status, std::string_view progression01,
                                     std::string_view progression02) = 0;
    virtual void AddDesignEvent(std::string_view eventId) = 0;
};

}  // namespace qw::sdk
