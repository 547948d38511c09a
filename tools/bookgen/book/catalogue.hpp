#pragma once
// A sheet of every object of the library with its names: for looking the library over.
#include <string>

namespace bookgen {

bool WriteCatalogue(const std::string& path);

}  // namespace bookgen
