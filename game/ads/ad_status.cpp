/*
 * Turns an ad unit's state into the name of its enumerator, or "?" for a number outside the
 * enumeration, such as one cast from an integer.
 */
#include "game/ads/ad_status.hpp"

namespace qw::game {

const char* AdStatusName(AdStatus status) {
    switch (status) {
        case AdStatus::None:
            return "None";
        case AdStatus::Inited:
            return "Inited";
        case AdStatus::Loading:
            return "Loading";
        case AdStatus::Loaded:
            return "Loaded";
        case AdStatus::Show:
            return "Show";
        case AdStatus::Closed:
            return "Closed";
    }
    return "?";
}

}  // namespace qw::game
