#include "tools/bookgen/settings/settings_list.hpp"

namespace bookgen {
namespace {

class Street final : public Setting {
  public:
    std::string_view Id() const override { return "street"; }
    std::vector<std::string_view> Surfaces() const override { return {}; }
    Layout MakeLayout(Rng& rng) const override {
        Layout l;
        l.seed = rng.Next();
        return l;
    }
    void PaintBack(cairo_t* cr, const Layout& l) const override {
        (void)l;
        cairo_set_source_rgb(cr, 0.5, 0.5, 0.5);
        cairo_paint(cr);
    }
};

}  // namespace

const Setting& StreetSetting() {
    static const Street s;
    return s;
}

}  // namespace bookgen
