#pragma once
// A kind of object the scenes are furnished with. What a kind is (its names, size, anchor,
// shadow, symmetry and palette) is data, read from the object library's files
// (book/prop_library.hpp); how it looks is its drawing (props/prop_drawings.hpp). A kind draws
// itself in its own frame: x from -w/2 to w/2; y from -h to 0 when it stands on a surface (the
// origin is the middle of its foot), from -h/2 to h/2 when it hangs or flies.
#include <cairo.h>

#include <cstdint>
#include <string>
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
    std::string id;       // name used by scene files ("lamp"), and of its drawing
    std::string zh;       // the difference point's object name ("台灯")
    std::string en;       // English name for reports ("desk lamp")
    std::string part;     // what a recolour changes, for descriptions ("lamp shade")
    double w = 0, h = 0;  // size at scale 1, in picture pixels
    Anchor anchor = Anchor::Bottom;
    Shadow shadow = Shadow::Contact;
    bool asymmetric = false;               // a mirrored copy looks different
    std::vector<std::string> primaries;    // palette names a drawing may use
    std::vector<std::string> secondaries;  // empty: the kind picks its own
    int variants = 1;
    DrawFn draw = nullptr;
};

}  // namespace bookgen
