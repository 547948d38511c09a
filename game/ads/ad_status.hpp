#pragma once
// The load and show state of an ad unit.
#include <cstdint>

namespace qw::game {

enum class AdStatus : std::int32_t {
    None = 0,     // created; the ad service has not started yet
    Inited = 1,   // the ad service is ready; nothing asked for yet
    Loading = 2,  // a load request is out
    Loaded = 3,   // an ad is ready to be shown
    Show = 4,     // the ad is on screen
    Closed = 5,   // the last ad closed or failed, or the last load failed; a reload is pending
};

const char* AdStatusName(AdStatus status);

}  // namespace qw::game
