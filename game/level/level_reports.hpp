#pragma once
// The analytics reports made during play (see game/analytics/event_catalogue.hpp).
#include <string>

namespace qw::game {

class Level;

// A right find on level of a point not found before: the point object's name (not reported)
// and its English name for reports (nothing is reported without one).
void LogFindCorrect(const Level& level, const std::string& pointName, const std::string& enName);
// A hint asked for on level.
void LogHint(const Level& level);

}  // namespace qw::game
