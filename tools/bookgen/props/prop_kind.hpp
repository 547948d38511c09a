#pragma once
// The object library: every kind of object the scenes are furnished with, drawn as vectors.
// A kind draws itself in its own frame: x from -w/2 to w/2; y from -h to 0 when it stands on
// a surface (the origin is the middle of its foot), from -h/2 to h/2 when it hangs or flies.
#include <cairo.h>

#include <cstdint>
#include <string_view>
#include <vector>

#include "tools/bookgen/art/color.hpp"

namespace bookgen {

enum class Anchor { Bottom, Centre };
enum class Shadow { Contact, Drop, None };

// What one drawing of a kind looks like.
struct PropLook {
    Color primary;             // the part a recolour changes
    Color secondary;           // a second colour (trim, band, seal)
    int variant = 0;           // a drawing variant (a painting's motif, a sign's wording)
    std::uint32_t detail = 0;  // stable small details (book colours, a clock's time)
};

using DrawFn = void (*)(cairo_t* cr, const PropLook& look);

struct PropKind {
    std::string_view id;    // name used by scene files ("lamp")
    std::string_view zh;    // the difference point's object name ("台灯")
    std::string_view en;    // English name for reports ("desk lamp")
    std::string_view part;  // what a recolour changes, for descriptions ("lamp shade")
    double w = 0, h = 0;    // size at scale 1, in picture pixels
    Anchor anchor = Anchor::Bottom;
    Shadow shadow = Shadow::Contact;
    bool asymmetric = false;                    // a mirrored copy looks different
    std::vector<std::string_view> primaries;    // palette names a drawing may use
    std::vector<std::string_view> secondaries;  // empty: the kind picks its own
    int variants = 1;
    DrawFn draw = nullptr;
};

// Every kind, in a fixed order; FindPropKind returns nullptr for an unknown id.
const std::vector<PropKind>& AllPropKinds();
const PropKind* FindPropKind(std::string_view id);

// Each file of the library adds its kinds.
void AddStudyProps(std::vector<PropKind>& kinds);
void AddStreetProps(std::vector<PropKind>& kinds);
void AddStationProps(std::vector<PropKind>& kinds);
void AddMuseumProps(std::vector<PropKind>& kinds);
void AddHarbourProps(std::vector<PropKind>& kinds);

}  // namespace bookgen
