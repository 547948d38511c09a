#pragma once
// The report's charts, drawn with cairo into PNG files in the game's colours: bars per level
// (side by side or stacked, with an optional range per bar and a reference line), and
// horizontal bars per named item.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qw::playstats {

struct ChartColour {
    double r = 0, g = 0, b = 0;
    static ChartColour Hex(std::uint32_t rgb) {
        return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0};
    }
};

struct BarSeries {
    std::string label;
    ChartColour colour;
    std::vector<double> values;  // one per group; NaN: no bar
};

// One bar group per level; groups are gathered into sections (chapters) along the axis.
struct LevelBarChart {
    std::string title;
    std::string unit;                      // the values' unit, after the axis numbers ("s", "%")
    std::vector<std::string> sections;     // "Chapter 1", ...
    std::vector<int> sectionOf;            // per group: its section
    std::vector<std::string> groupLabels;  // per group: "3"
    std::vector<BarSeries> series;
    bool stacked = false;
    // Per group of the first series: a low..high range drawn as a whisker (quartiles).
    std::vector<std::optional<std::pair<double, double>>> ranges;
    std::optional<double> reference;  // a horizontal line, with its label
    std::string referenceLabel;
    std::optional<double> maxValue;  // the axis top; default: the data's
    bool wholeTicks = false;         // counts: no fractions on the axis
};

struct ItemBarChart {
    std::string title;
    std::string unit;
    std::vector<std::string> items;  // one row each
    std::vector<BarSeries> series;   // bars side by side within a row
    std::optional<double> maxValue;
};

// Draws the chart and writes it; false (with `error`) when the file cannot be written.
bool DrawLevelBarChart(const LevelBarChart& chart, int width, int height, const std::string& png,
                       std::string& error);
bool DrawItemBarChart(const ItemBarChart& chart, int width, const std::string& png,
                      std::string& error);

}  // namespace qw::playstats
