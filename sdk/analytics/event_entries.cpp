/*
 * Turns an event value into text, choosing the branch at compile time from the type the variant
 * holds; whole numbers take the last branch.
 */
#include "sdk/analytics/event_entries.hpp"

#include <cstdio>
#include <type_traits>

namespace qw::sdk {

std::string EventValueText(const EventValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::string>) {
                return v;
            } else if constexpr (std::is_same_v<T, bool>) {
                return v ? "true" : "false";
            } else if constexpr (std::is_same_v<T, double>) {
                // Seventeen significant digits let a double be read back exactly, so 0.1 becomes
                // 0.10000000000000001.
                char text[32];
                std::snprintf(text, sizeof text, "%.17g", v);
                return text;
            } else {
                return std::to_string(v);
            }
        },
        value);
}

}  // namespace qw::sdk
