#include "tools/bookgen/settings/setting.hpp"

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
