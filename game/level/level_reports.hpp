#pragma once
// The analytics reports made during play. They are hooks for the analytics events and report
// nothing yet.
namespace qw::game {

class DifPoint;
class Level;

// A right find of point on level.
void LogFind(const Level& level, const DifPoint& point);
// A hint asked for on level.
void LogHint(const Level& level);

}  // namespace qw::game
