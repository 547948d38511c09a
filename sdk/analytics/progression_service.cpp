/*
 * Gives each progression status its fixed word for text output; a value outside the three
 * enumerators yields "unknown" instead of failing.
 */
#include "sdk/analytics/progression_service.hpp"

namespace qw::sdk {

std::string_view ProgressionStatusName(ProgressionStatus status) {
    switch (status) {
        case ProgressionStatus::Start:
            return "start";
        case ProgressionStatus::Complete:
            return "complete";
        case ProgressionStatus::Fail:
            return "fail";
    }
    return "unknown";
}

}  // namespace qw::sdk
