#pragma once
// The object library's drawings, each under the id of the kind it draws. The kinds
// themselves are data (book/prop_library.hpp); a kind is drawn by the drawing of its id.
#include <string_view>
#include <vector>

#include "tools/bookgen/props/prop_kind.hpp"

namespace bookgen {

struct PropDrawing {
    std::string_view id;
    DrawFn draw = nullptr;
};

// Every drawing, in a fixed order; FindPropDrawing returns nullptr for an unknown id.
const std::vector<PropDrawing>& AllPropDrawings();
DrawFn FindPropDrawing(std::string_view id);

// Each file of the library adds its drawings.
void AddStudyDrawings(std::vector<PropDrawing>& drawings);
void AddStreetDrawings(std::vector<PropDrawing>& drawings);
void AddStationDrawings(std::vector<PropDrawing>& drawings);
void AddMuseumDrawings(std::vector<PropDrawing>& drawings);
void AddHarbourDrawings(std::vector<PropDrawing>& drawings);

}  // namespace bookgen
