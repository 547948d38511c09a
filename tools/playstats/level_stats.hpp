#pragma once
// What a designer asks of a record, per level: how often it was started, won and lost, how long
// a win took, how many hints it needed, and which differences are found last or not at all.
//
// The record is read as the game reports it: the progression service's start, fail and
// complete events mark a player's attempts at a level; the standard-events service's
// "find_correct" (pointName) and "hint" events fall into the attempt under way. An attempt
// ends at the player's next start (or the end of the record); one without a completion is
// lost, and the differences it did not find are missed.
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tools/playstats/record.hpp"

namespace qw::playstats {

struct PointStats {
    std::string enName;
    int found = 0;      // attempts that found it
    int foundLast = 0;  // won attempts in which it was the last find
    int missed = 0;     // lost attempts that did not find it
};

struct LevelStats {
    int chapter = 0;
    int level = 0;
    int starts = 0;
    int wins = 0;
    int lost = 0;   // attempts that ended without a win
    int fails = 0;  // times the clock ran out (a player may buy time and still win)
    int hints = 0;
    std::vector<double> winSeconds;  // from the start to the completion, each win
    std::vector<PointStats> points;  // content order when the book is known

    // The q-quantile (0.5: the median) of the win times; nullopt without a win.
    std::optional<double> WinSecondsQuantile(double q) const;
    // Wins per finished attempt (won or lost), 0..1; nullopt before any.
    std::optional<double> WinRate() const;
    double HintsPerStart() const { return starts ? static_cast<double>(hints) / starts : 0; }
};

struct BookStats {
    int players = 0;
    int attempts = 0;
    std::vector<LevelStats> levels;  // book order
    int strayEvents = 0;             // finds and hints outside any attempt at their level
};

// The differences of each level by enName in content order, keyed by (chapter, level).
using BookPoints = std::map<std::pair<int, int>, std::vector<std::string>>;

// Reads the points of every level of the book under `assets`; a level that cannot be read is
// left out with a line in `problems`.
BookPoints ReadBookPoints(const std::string& assets, std::vector<std::string>& problems);

BookStats Summarize(const std::vector<PlayerRecord>& players, const BookPoints& book = {});

}  // namespace qw::playstats
