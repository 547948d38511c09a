#pragma once
// What every fuzzer shares: error lines are expected by the thousand and go nowhere.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/log.hpp"

namespace qw::fuzz {

inline void SilenceLog() {
    static const bool silenced = [] {
        Log::SetSink([](LogLevel, std::string_view) {});
        return true;
    }();
    (void)silenced;
}

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace qw::fuzz
