/*
 * Turns check results into lines of plain text, each ending in a line break. The functions only
 * build strings, and the caller decides where they go.
 */
#include "tools/levelcheck/report.hpp"

namespace qw::levelcheck {
namespace {

// Only exactly 1 takes the singular, so zero reads "0 changes".
std::string Count(std::size_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

std::string FormatLevelReport(const std::string& label, const LevelCheck& check,
                              std::size_t pointCount) {
    // A fair level gets a single line and its issue list is not looked at.
    if (check.Fair())
        return label + ": fair (" + Count(pointCount, "point", "points") + ", " +
               Count(check.regions.size(), "change", "changes") + ")\n";
    std::string text =
        label + ": UNFAIR, " + Count(check.issues.size(), "problem", "problems") + "\n";
    // Issues keep the order in which the check stored them.
    for (const auto& issue : check.issues)
        text += "  [" + std::string(RuleId(issue.rule)) + "] " + issue.message + "\n";
    return text;
}

std::string FormatUnreadable(const std::string& label, const std::string& reason) {
    return label + ": UNREADABLE: " + reason + "\n";
}

std::string FormatSummary(const BookTally& tally) {
    return "checked " + Count(static_cast<std::size_t>(tally.Total()), "level", "levels") + ": " +
           std::to_string(tally.fair) + " fair, " + std::to_string(tally.unfair) + " unfair, " +
           std::to_string(tally.unreadable) + " unreadable\n";
}

}  // namespace qw::levelcheck
