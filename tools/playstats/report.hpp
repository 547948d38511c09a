#pragma once
// The designer's report on a record: one HTML page (index.html) with its charts as PNG files
// beside it (outcomes.png, win-time.png, hints.png, differences.png) and a table of every
// level.
#include <string>

#include "tools/playstats/level_stats.hpp"

namespace qw::playstats {

// The page alone, naming the charts by their file names.
std::string ReportHtml(const BookStats& stats, const std::string& recordLabel);

// Writes the page and its charts into `folder` (made when missing); false with `error` naming
// the file that could not be written.
bool WriteReport(const BookStats& stats, const std::string& recordLabel, const std::string& folder,
                 std::string& error);

}  // namespace qw::playstats
