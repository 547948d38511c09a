#pragma once
// The text report: one headline per level, then one indented line per problem.
#include <string>

#include "tools/levelcheck/fairness.hpp"

namespace qw::levelcheck {

// "book/chapter1/level3: fair (6 points, 6 changes)" or
// "book/chapter1/level3: UNFAIR, 2 problems" followed by "  [rule-id] message" lines.
std::string FormatLevelReport(const std::string& label, const LevelCheck& check,
                              std::size_t pointCount);
// "book/chapter1/level3: UNREADABLE: <reason>"
std::string FormatUnreadable(const std::string& label, const std::string& reason);

struct BookTally {
    int fair = 0, unfair = 0, unreadable = 0;
    int Total() const { return fair + unfair + unreadable; }
};
// "checked 60 levels: 58 fair, 1 unfair, 1 unreadable"
std::string FormatSummary(const BookTally& tally);

}  // namespace qw::levelcheck
