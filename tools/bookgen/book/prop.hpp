#pragma once
// One object placed in a picture: a kind of the library, where it stands, how big it is,
// which way it faces and its colours.
#include <cairo.h>

#include <string_view>

#include "tools/bookgen/book/geometry.hpp"
#include "tools/bookgen/props/prop_kind.hpp"

namespace bookgen {

struct Prop {
    const PropKind* kind = nullptr;
    double x = 0, y = 0;  // the kind's origin in picture pixels
    double scale = 1;
    bool mirrored = false;
    std::string_view primaryName;  // palette names of the look's colours
    std::string_view secondaryName;
    int variant = 0;
    unsigned detail = 0;
    int layer = 0;  // lower layers are drawn first; within a layer, higher y is nearer
    int slot = -1;  // the layout slot it was placed in

    PropLook Look() const;
    // The room the drawing takes, without its shadow.
    Box Bounds() const;
};

void DrawProp(cairo_t* cr, const Prop& prop);

}  // namespace bookgen
