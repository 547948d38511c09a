#pragma once
// A sheet of every object of the library with its names: for looking the library over.
#include <string>

#include "tools/bookgen/book/prop_library.hpp"

namespace bookgen {

bool WriteCatalogue(const PropLibrary& library, const std::string& path);

}  // namespace bookgen
