#include "game/level/level_reports.hpp"

namespace qw::game {

void LogFind(const Level&, const DifPoint&) {}

void LogHint(const Level&) {}

}  // namespace qw::game
