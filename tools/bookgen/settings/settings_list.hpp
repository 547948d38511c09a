#pragma once
// The settings of the book, one function per file.
#include "tools/bookgen/settings/setting.hpp"

namespace bookgen {

const Setting& StudySetting();
const Setting& StreetSetting();
const Setting& StationSetting();
const Setting& MuseumSetting();
const Setting& HarbourSetting();

}  // namespace bookgen
