#pragma once
// How the house ads behave, from the build's settings, so that a designer can watch the
// loading screen and the retry back-off at work:
//
//   ads.initSeconds               start-up time of the ad networks (0.5)
//   ads.loadSeconds               time a load takes (1.0)
//   ads.fillRate                  share of loads that get an ad, 0 to 1 (1)
//   ads.interstitialCloseSeconds  an interstitial can be closed after this long (5)
//   ads.rewardedSeconds           a rewarded ad earns its reward after this long (15)
//   ads.seed                      the seed of the fill draws (1)
//
// A value that is not a number in range is reported and the default kept.
#include <cstdint>

namespace qw {
class Settings;
}

namespace qw::sdk {

struct HouseAdSettings {
    float initSeconds = 0.5f;
    float loadSeconds = 1.0f;
    float fillRate = 1.0f;
    float interstitialCloseSeconds = 5.0f;
    float rewardedSeconds = 15.0f;
    std::uint32_t seed = 1;

    static HouseAdSettings From(const Settings& settings);
};

}  // namespace qw::sdk
