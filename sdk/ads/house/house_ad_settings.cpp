/*
 * Builds the house ad settings by laying each valid value from the build's settings over the
 * struct's defaults, one key at a time, so a bad key does not affect the others.
 */
#include "sdk/ads/house/house_ad_settings.hpp"

#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/automation/settings.hpp"
#include "engine/core/log.hpp"

namespace qw::sdk {
namespace {

// out holds the default on entry and is written only on success. The end check turns down trailing
// text such as "5s", and isfinite is needed because strtod accepts "nan", which would pass both
// range comparisons.
void ReadNumber(const Settings& settings, const char* key, float min, float max, float& out) {
    if (!settings.Has(key)) return;
    const std::string text = settings.Get(key);
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (text.empty() || *end != '\0' || !std::isfinite(value) || value < min || value > max) {
        Log::Error(std::string("setting '") + key + "': '" + text + "' is not a number from " +
                   std::to_string(min) + " to " + std::to_string(max) + "; keeping " +
                   std::to_string(out));
        return;
    }
    out = static_cast<float>(value);
}

}  // namespace

HouseAdSettings HouseAdSettings::From(const Settings& settings) {
    HouseAdSettings s;
    ReadNumber(settings, "ads.initSeconds", 0, 600, s.initSeconds);
    ReadNumber(settings, "ads.loadSeconds", 0, 600, s.loadSeconds);
    ReadNumber(settings, "ads.fillRate", 0, 1, s.fillRate);
    ReadNumber(settings, "ads.interstitialCloseSeconds", 0, 600, s.interstitialCloseSeconds);
    ReadNumber(settings, "ads.rewardedSeconds", 0, 600, s.rewardedSeconds);
    // The seed takes a detour through float to share the same checks. A fraction is cut off, so
    // 2.7 becomes 2, and the upper limit fits in 32 bits.
    float seed = static_cast<float>(s.seed);
    ReadNumber(settings, "ads.seed", 0, 1e9f, seed);
    s.seed = static_cast<std::uint32_t>(seed);
    return s;
}

}  // namespace qw::sdk
