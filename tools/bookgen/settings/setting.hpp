#pragma once
// A setting paints the backdrop of a chapter's pictures (the room, the street, the dock)
// and says where objects may be placed in it. Its look varies with a layout drawn from the
// level's seed: the same layout always paints the same backdrop.
#include <cairo.h>

#include <cstdint>
#include <string_view>
#include <vector>

#include "tools/bookgen/art/rng.hpp"
#include "tools/bookgen/book/geometry.hpp"

namespace bookgen {

// The light and the weather a chapter's pictures show; its comic is drawn from them too.
enum class TimeOfDay { Day, Dusk, Night };
enum class Weather { Clear, Rain };

struct Atmosphere {
    TimeOfDay time = TimeOfDay::Day;
    Weather weather = Weather::Clear;
    bool operator==(const Atmosphere&) const = default;
};

const char* TimeName(TimeOfDay time);
const char* WeatherName(Weather weather);

// A place for one object: its origin goes to (x, y) and it must stay inside Room().
struct Slot {
    double x = 0, y = 0;
    double w = 0, h = 0;       // the room around the origin (see Room)
    std::string_view surface;  // which pool of the chapter's objects fits here
    double scale = 1;          // depth scale of objects placed here
    int layer = 0;             // draw order of objects placed here
    bool hanging = false;      // the room is centred on (x, y); else (x, y) is its foot
    double fill = -1;          // chance of an object here; < 0: the level's busyness

    Box Room() const {
        return hanging ? Box::Around(x, y, w, h) : Box{x - w / 2, y - h, x + w / 2, y};
    }
};

struct Layout {
    std::uint64_t seed = 0;  // the backdrop's details
    int variant = 0;         // the backdrop's arrangement (mirrored, colours)
    Atmosphere atmosphere;   // the chapter's time of day and weather
    std::vector<Slot> slots;

    // A layout with its seed and variant drawn from rng, and no slots yet.
    static Layout Drawn(Rng& rng, const Atmosphere& atmosphere) {
        Layout l;
        l.seed = rng.Next();
        l.variant = rng.Int(0, 1 << 10);
        l.atmosphere = atmosphere;
        return l;
    }

    void AddSlot(double x, double y, double w, double h, std::string_view surface, bool hanging,
                 int layer, double scale = 1, double fill = -1) {
        Slot s;
        s.x = x;
        s.y = y;
        s.w = w;
        s.h = h;
        s.surface = surface;
        s.hanging = hanging;
        s.layer = layer;
        s.scale = scale;
        s.fill = fill;
        slots.push_back(s);
    }
};

class Setting {
  public:
    virtual ~Setting() = default;
    virtual std::string_view Id() const = 0;
    // The surfaces its slots use.
    virtual std::vector<std::string_view> Surfaces() const = 0;
    // The times of day and the weathers it can paint; a chapter picks one of each.
    virtual std::vector<TimeOfDay> Times() const = 0;
    virtual std::vector<Weather> Weathers() const { return {Weather::Clear}; }
    bool Paints(const Atmosphere& atmosphere) const;
    // A layout in the given atmosphere, which must be one the setting paints.
    virtual Layout MakeLayout(Rng& rng, const Atmosphere& atmosphere) const = 0;
    // Everything behind the objects.
    virtual void PaintBack(cairo_t* cr, const Layout& layout) const = 0;
    // Everything in front of the objects (weather, glass, light); the same on both pictures.
    virtual void PaintFront(cairo_t* cr, const Layout& layout) const;
};

// The settings by id; nullptr for an unknown one.
const Setting* FindSetting(std::string_view id);
std::vector<std::string_view> SettingIds();

constexpr int kPictureWidth = 1040;
constexpr int kPictureHeight = 780;

}  // namespace bookgen
