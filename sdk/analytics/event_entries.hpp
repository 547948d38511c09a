#pragma once
// The values events carry: an ordered dictionary of entries whose values are text, whole
// numbers, fractions or flags (sent in the order they were added), and the string parameters
// of the standard-events service.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace qw::sdk {

using EventValue = std::variant<std::string, std::int64_t, double, bool>;

struct EventEntry {
    std::string key;
    EventValue value;

    bool operator==(const EventEntry&) const = default;
};

using EventEntries = std::vector<EventEntry>;

// The value as text: strings as they are, numbers in decimal, flags as "true" or "false".
std::string EventValueText(const EventValue& value);

struct StringParameter {
    std::string name;
    std::string value;

    bool operator==(const StringParameter&) const = default;
};

}  // namespace qw::sdk
