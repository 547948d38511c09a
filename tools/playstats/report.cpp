/*
 * Writes the finished statistics as a folder holding four chart images and an HTML page that shows
 * them above a table of levels. The folder is made first, then the charts, then the page, and the
 * first failure stops the work with its reason in the error text. Charts and table both walk the
 * levels in the order given, which must keep each chapter's levels together because a new chapter
 * is noticed only by comparing with the level before. Ratios that have no denominator are left
 * blank or without a bar and are not shown as zero.
 */
#include "tools/playstats/report.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>

#include "tools/playstats/charts.hpp"

namespace qw::playstats {
namespace {

// Drawn as the reference line of the win time chart. The line's label spells the number out again,
// so the two must change together.
constexpr double kLevelClockSeconds = 120.8;
constexpr std::size_t kHardestShown = 15;
// Marks a level without data in a chart series. A zero would claim a measured value, while NaN
// draws no bar.
const double kNoBar = std::numeric_limits<double>::quiet_NaN();

const ChartColour kGreen = ChartColour::Hex(0x5fbf35);
const ChartColour kRed = ChartColour::Hex(0xf04a3c);
const ChartColour kBlue = ChartColour::Hex(0x2ea3f2);
const ChartColour kGold = ChartColour::Hex(0xffc629);
const ChartColour kOrange = ChartColour::Hex(0xffa12f);

// Applied to text from the record or the book before it goes into the page, so that a name such as
// "salt & pepper" shows as written and does not break the markup. It must run once per text, since
// a second pass would turn the & of each entity into another entity.
std::string Escape(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// The pattern must take exactly one double. Output beyond 63 characters is cut off by snprintf.
std::string Format(const char* pattern, double value) {
    char text[64];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

std::string LevelLabel(const LevelStats& l) {
    return std::to_string(l.chapter) + "-" + std::to_string(l.level);
}

// A difference worth a designer's look: how often it was missed, found last.
struct HardPoint {
    std::string label;
    double missedShare = 0;  // of the level's finished attempts (won or lost)
    double lastShare = 0;    // of the level's wins
};

// Ranks the points of all levels by missed share, then by last-found share, and keeps the top
// ones. With 3 wins and 1 loss, a point missed once has 100 * 1 / 4 = 25% missed, and one found
// last in 2 of the wins has 100 * 2 / 3, about 67%.
std::vector<HardPoint> HardestPoints(const BookStats& stats) {
    std::vector<HardPoint> all;
    for (const LevelStats& l : stats.levels) {
        const int finished = l.wins + l.lost;
        // A level nobody finished has no shares, and going on would divide by zero.
        if (finished == 0) continue;
        for (const PointStats& p : l.points) {
            HardPoint h{LevelLabel(l) + "  " + p.enName, 100.0 * p.missed / finished,
                        l.wins ? 100.0 * p.foundLast / l.wins : 0};
            // Points with both shares at zero are left out, so the list can be shorter than the
            // limit, or empty.
            if (h.missedShare > 0 || h.lastShare > 0) all.push_back(h);
        }
    }
    // The stable sort leaves equal points in level order, so the same statistics give the same
    // chart.
    std::stable_sort(all.begin(), all.end(), [](const HardPoint& a, const HardPoint& b) {
        return a.missedShare != b.missedShare ? a.missedShare > b.missedShare
                                              : a.lastShare > b.lastShare;
    });
    if (all.size() > kHardestShown) all.resize(kHardestShown);
    return all;
}

// The level axis shared by the charts: chapters as sections, level ids as labels.
LevelBarChart LevelAxis(const BookStats& stats, std::string title, std::string unit) {
    LevelBarChart chart;
    chart.title = std::move(title);
    chart.unit = std::move(unit);
    for (const LevelStats& l : stats.levels) {
        if (chart.sections.empty() ||
            chart.sections.back() != "Chapter " + std::to_string(l.chapter))
            chart.sections.push_back("Chapter " + std::to_string(l.chapter));
        chart.sectionOf.push_back(static_cast<int>(chart.sections.size()) - 1);
        chart.groupLabels.push_back(std::to_string(l.level));
    }
    return chart;
}

// Builds all four charts in memory before drawing any. The file names are repeated in the page's
// image list and must match it.
bool WriteCharts(const BookStats& stats, const std::string& folder, std::string& error) {
    constexpr int kWidth = 1400, kHeight = 460;
    LevelBarChart outcomes = LevelAxis(stats, "Attempts per level: won and lost", "");
    outcomes.stacked = true;
    outcomes.wholeTicks = true;
    outcomes.series = {{"won", kGreen, {}}, {"lost", kRed, {}}};
    LevelBarChart times = LevelAxis(stats, "Time to win (median, quartiles)", " s");
    times.series = {{"median time to win", kBlue, {}}};
    times.reference = kLevelClockSeconds;
    times.referenceLabel = "the level's clock: 120.8 s";
    LevelBarChart hints = LevelAxis(stats, "Hints per start", "");
    hints.series = {{"hints per start", kGold, {}}};
    for (const LevelStats& l : stats.levels) {
        outcomes.series[0].values.push_back(l.wins);
        outcomes.series[1].values.push_back(l.lost);
        // A level without a win has no median and gets no bar.
        times.series[0].values.push_back(l.WinSecondsQuantile(0.5).value_or(kNoBar));
        // The empty range keeps this list in step with the levels; skipping the entry would shift
        // every later whisker to the wrong level.
        if (l.winSeconds.empty())
            times.ranges.push_back(std::nullopt);
        else
            times.ranges.push_back(
                std::pair{*l.WinSecondsQuantile(0.25), *l.WinSecondsQuantile(0.75)});
        // A level with starts but no hints shows a true zero, while a level never started, which a
        // book can bring in, shows no bar.
        hints.series[0].values.push_back(l.starts ? l.HintsPerStart() : kNoBar);
    }
    ItemBarChart hardest;
    hardest.title = "Differences missed and found last";
    hardest.unit = "%";
    // Fixes the axis at the full percentage range, so bar lengths can be compared between reports.
    hardest.maxValue = 100;
    hardest.series = {{"missed (of all attempts)", kRed, {}},
                      {"found last (of wins)", kOrange, {}}};
    for (const HardPoint& h : HardestPoints(stats)) {
        hardest.items.push_back(h.label);
        hardest.series[0].values.push_back(h.missedShare);
        hardest.series[1].values.push_back(h.lastShare);
    }
    // The && chain stops at the first chart that fails, so the error text belongs to that chart
    // and later ones are not drawn.
    return DrawLevelBarChart(outcomes, kWidth, kHeight, folder + "/outcomes.png", error) &&
           DrawLevelBarChart(times, kWidth, kHeight, folder + "/win-time.png", error) &&
           DrawLevelBarChart(hints, kWidth, kHeight, folder + "/hints.png", error) &&
           DrawItemBarChart(hardest, kWidth, folder + "/differences.png", error);
}

// "desk lamp 4/9" for the point that maximises `count`; "" when none counts.
std::string MostOften(const LevelStats& l, int PointStats::*count, int of) {
    const PointStats* best = nullptr;
    for (const PointStats& p : l.points)
        if (p.*count > 0 && (!best || p.*count > best->*count)) best = &p;
    if (!best) return "";
    return Escape(best->enName) + " <span class=\"n\">" + std::to_string(best->*count) + "/" +
           std::to_string(of) + "</span>";
}

}  // namespace

std::string ReportHtml(const BookStats& stats, const std::string& recordLabel) {
    // The totals are summed from the levels, so the heading agrees with the table's columns.
    int starts = 0, wins = 0, lost = 0, hints = 0;
    for (const LevelStats& l : stats.levels) {
        starts += l.starts;
        wins += l.wins;
        lost += l.lost;
        hints += l.hints;
    }
    std::string html =
        "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
        "<title>Quarrelwick play statistics</title>\n<style>\n"
        "body{background:#5e3318;color:#4a2c17;font-family:'DejaVu Sans',sans-serif;margin:0;"
        "padding:24px}\n"
        "main{background:#fbf0d6;border:4px solid #b48a52;border-radius:18px;max-width:1420px;"
        "margin:auto;padding:20px 28px}\n"
        "h1{margin:0 0 4px}\n.sub{margin:0 0 18px;color:#744325}\n"
        "img{display:block;max-width:100%;margin:14px 0}\n"
        "table{border-collapse:collapse;width:100%;font-size:14px}\n"
        "th,td{padding:5px 8px;text-align:right;border-bottom:1px solid #e2c48e}\n"
        "th{background:#ead3a2}\ntd.l,th.l{text-align:left}\n"
        "tr.chapter td{background:#e2c48e;font-weight:bold;text-align:left}\n"
        "tr.hard td.rate{color:#c42a22;font-weight:bold}\n.n{color:#8a4f26;font-size:12px}\n"
        "</style>\n</head>\n<body>\n<main>\n<h1>Play statistics</h1>\n";
    html += "<p class=\"sub\">" + Escape(recordLabel) + ": " + std::to_string(stats.players) +
            (stats.players == 1 ? " player, " : " players, ") + std::to_string(starts) +
            " level starts, " + std::to_string(wins) + " wins, " + std::to_string(lost) +
            " lost attempts, " + std::to_string(hints) + " hints.";
    if (stats.strayEvents > 0)
        html += " " + std::to_string(stats.strayEvents) +
                " finds, hints or outcomes came outside an attempt at their level and are left "
                "out.";
    html += " Wrong taps are not in the record (the game reports no event for them).</p>\n";
    // The names are relative, so the page finds its images only while they lie in the same folder.
    for (const char* chart : {"outcomes.png", "win-time.png", "hints.png", "differences.png"})
        html += std::string("<img src=\"") + chart + "\" alt=\"" + chart + "\">\n";

    html +=
        "<table>\n<tr><th class=\"l\">Level</th><th>Starts</th><th>Wins</th><th>Lost</th>"
        "<th>Clock ran out</th><th>Win rate</th><th>Median time to win</th><th>Quartiles</th>"
        "<th>Hints</th><th>Hints per start</th><th class=\"l\">Found last most often</th>"
        "<th class=\"l\">Missed most often</th></tr>\n";
    // Chapter numbers start at 1, so the first level always opens with a chapter row. That row
    // spans 12 columns and must follow the number of header cells.
    int chapter = 0;
    for (const LevelStats& l : stats.levels) {
        if (l.chapter != chapter) {
            chapter = l.chapter;
            html += "<tr class=\"chapter\"><td colspan=\"12\">Chapter " + std::to_string(chapter) +
                    "</td></tr>\n";
        }
        const auto rate = l.WinRate();
        const auto median = l.WinSecondsQuantile(0.5);
        // The hard class colours the win rate cell. One win and two losses, a rate of 0.33, gets
        // it; exactly one half does not, nor does a level without a rate.
        html += std::string("<tr") + (rate && *rate < 0.5 ? " class=\"hard\"" : "") + ">";
        html += "<td class=\"l\">" + LevelLabel(l) + "</td>";
        html += "<td>" + std::to_string(l.starts) + "</td><td>" + std::to_string(l.wins) +
                "</td><td>" + std::to_string(l.lost) + "</td><td>" + std::to_string(l.fails) +
                "</td>";
        html += "<td class=\"rate\">" + (rate ? Format("%.0f%%", 100 * *rate) : "") + "</td>";
        html += "<td>" + (median ? Format("%.1f s", *median) : "") + "</td>";
        html += "<td>" +
                (median ? Format("%.1f", *l.WinSecondsQuantile(0.25)) + " to " +
                              Format("%.1f s", *l.WinSecondsQuantile(0.75))
                        : "") +
                "</td>";
        html += "<td>" + std::to_string(l.hints) + "</td><td>" +
                (l.starts ? Format("%.2f", l.HintsPerStart()) : "") + "</td>";
        // The denominators differ from column to column: last finds are set against wins, misses
        // against lost attempts. A point missed in 2 of 4 losses on a level with 6 wins reads 2/4
        // here but 20% in the differences chart, which divides by all 10 finished attempts.
        html += "<td class=\"l\">" + MostOften(l, &PointStats::foundLast, l.wins) + "</td>";
        html += "<td class=\"l\">" + MostOften(l, &PointStats::missed, l.lost) + "</td></tr>\n";
    }
    html += "</table>\n</main>\n</body>\n</html>\n";
    return html;
}

bool WriteReport(const BookStats& stats, const std::string& recordLabel, const std::string& folder,
                 std::string& error) {
    std::error_code ec;
    // A folder that already exists is not an error, so a report can be written again into the same
    // place.
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        error = "making the folder '" + folder + "' failed (" + ec.message() + ")";
        return false;
    }
    // The page comes last, so a failed chart means no new page is written that points to it.
    if (!WriteCharts(stats, folder, error)) return false;
    const std::string page = folder + "/index.html";
    std::ofstream out(page, std::ios::binary | std::ios::trunc);
    out << ReportHtml(stats, recordLabel);
    // Closing before the test lets a failed final flush count as a failed write.
    out.close();
    if (!out) {
        error = "writing '" + page + "' failed";
        return false;
    }
    return true;
}

}  // namespace qw::playstats
