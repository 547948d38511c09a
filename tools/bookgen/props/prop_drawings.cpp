/*
 * Builds the list of drawings once, on first use, by calling the five sets in a fixed order, and
 * finds an id by linear search, first match winning.
 */
#include "tools/bookgen/props/prop_drawings.hpp"

namespace bookgen {

const std::vector<PropDrawing>& AllPropDrawings() {
    static const std::vector<PropDrawing> drawings = [] {
        std::vector<PropDrawing> d;
        AddStudyDrawings(d);
        AddStreetDrawings(d);
        AddStationDrawings(d);
        AddMuseumDrawings(d);
        AddHarbourDrawings(d);
        return d;
    }();
    return drawings;
}

DrawFn FindPropDrawing(std::string_view id) {
    for (const PropDrawing& d : AllPropDrawings())
        if (d.id == id) return d.draw;
    return nullptr;
}

}  // namespace bookgen
