/*
 * Takes the world, chapter and level id from the level and hands them to the event catalogue's
 * reports.
 */
#include "game/level/level_reports.hpp"

#include "game/analytics/event_catalogue.hpp"
#include "game/level/level.hpp"

namespace qw::game {

void LogFindCorrect(const Level& level, const std::string&, const std::string& enName) {
    ReportFindCorrect(level.world(), level.chapterId, level.levelId, enName);
}

void LogHint(const Level& level) {
    ReportHint(level.world(), level.chapterId, level.levelId);
}

}  // namespace qw::game
