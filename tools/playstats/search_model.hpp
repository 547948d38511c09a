#pragma once
// The search-time model of the sample players: how long a player takes, on average, to find
// each difference of the book, from how small and how subtle the change is as levelcheck
// measures it (the area of its clearly differing pixels and their contrast).
#include <string>
#include <vector>

namespace qw::playstats {

struct PointSearch {
    std::string enName;
    double clearArea = 0;  // display px^2 of pixels at least levelcheck's contrast apart
    double contrast = 0;   // median CIE76 difference of the change's pixels
    double meanSeconds = 0;
};

struct LevelSearch {
    int chapter = 0;
    int level = 0;
    std::vector<PointSearch> points;  // content order
};

// A player's mean time to spot one change: about 6 s for a large, bold change, growing
// as the change gets smaller (with the square root of how much smaller than a comfortable
// 3000 display px^2 it is) and fainter (below a contrast of 30), up to 60 s.
double MeanSearchSeconds(double clearArea, double contrast);

// Measures every level of the book under `assets` (book/book.json and the level files).
// Levels that cannot be read are left out, with a line in `problems` each.
std::vector<LevelSearch> MeasureBook(const std::string& assets, std::vector<std::string>& problems);

// The model as JSON:
//   {"levels":[{"chapter":1,"level":1,"points":[{"enName":"photo","clearArea":4210,
//     "contrast":38.5,"meanSeconds":4.6}, ...]}, ...]}
std::string SearchModelJson(const std::vector<LevelSearch>& levels);

}  // namespace qw::playstats
