/*
 * Keeps the list of settings and answers questions about it: lookup by id, the ids in list order,
 * and whether a setting can paint an atmosphere. It also names times and weathers and gives
 * settings a default front. A new setting becomes findable once its accessor is added to the list.
 */
#include "tools/bookgen/settings/setting.hpp"

#include <algorithm>

#include "tools/bookgen/settings/backdrop_kit.hpp"
#include "tools/bookgen/settings/settings_list.hpp"

namespace bookgen {
namespace {

const std::vector<const Setting*>& All() {
    static const std::vector<const Setting*> all = {
        &StudySetting(), &StreetSetting(), &StationSetting(), &MuseumSetting(), &HarbourSetting()};
    return all;
}

}  // namespace

const char* TimeName(TimeOfDay time) {
    switch (time) {
        case TimeOfDay::Day:
            return "day";
        case TimeOfDay::Dusk:
            return "dusk";
        case TimeOfDay::Night:
            return "night";
    }
    // Reached only by a value outside the enumerators, which still gets a name.
    return "day";
}

const char* WeatherName(Weather weather) {
    return weather == Weather::Rain ? "rain" : "clear";
}

bool Setting::Paints(const Atmosphere& atmosphere) const {
    // Times() and Weathers() return by value, so each is held in a local: begin and end must come
    // from the same vector.
    const auto times = Times();
    const auto weathers = Weathers();
    return std::find(times.begin(), times.end(), atmosphere.time) != times.end() &&
           std::find(weathers.begin(), weathers.end(), atmosphere.weather) != weathers.end();
}

void Setting::PaintFront(cairo_t* cr, const Layout& layout) const {
    (void)layout;
    backdrop::Vignette(cr, 0.3);
}

const Setting* FindSetting(std::string_view id) {
    for (const Setting* s : All())
        if (s->Id() == id) return s;
    return nullptr;
}

std::vector<std::string_view> SettingIds() {
    std::vector<std::string_view> ids;
    for (const Setting* s : All()) ids.push_back(s->Id());
    return ids;
}

}  // namespace bookgen
