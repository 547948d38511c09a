/*
 * Turns the book's level files into estimates of how long a player needs to find each difference.
 * MeasureBook walks chapters and levels, has levelcheck compare the two pictures of a level, sums
 * the resulting regions per point and passes the totals to MeanSearchSeconds. SearchModelJson then
 * writes that list out, rounded. Trouble with one level is noted in `problems` and does not stop
 * the others.
 */
#include "tools/playstats/search_model.hpp"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "tools/levelcheck/book_outline.hpp"
#include "tools/levelcheck/fairness.hpp"
#include "tools/levelcheck/level_files.hpp"

namespace qw::playstats {

double MeanSearchSeconds(double clearArea, double contrast) {
    constexpr double kBase = 3.0;
    constexpr double kComfortableArea = 3000;
    constexpr double kComfortableContrast = 30;
    // Half the size is the floor: beyond 12000 px^2 more area no longer helps, as sqrt(3000 /
    // 12000) = 0.5. An area of 0 counts as 1, which avoids a division by zero.
    const double smallness = std::sqrt(kComfortableArea / std::max(clearArea, 1.0));
    const double faintness = kComfortableContrast / std::clamp(contrast, 1.0, kComfortableContrast);
    // Area 3000 at contrast 30 gives 3 + 5.5 = 8.5 s; halving the contrast to 15 multiplies the
    // 5.5 by 2^0.8 = 1.74, giving about 12.6 s.
    return std::min(60.0, kBase + 5.5 * std::max(smallness, 0.5) * std::pow(faintness, 0.8));
}

std::vector<LevelSearch> MeasureBook(const std::string& assets,
                                     std::vector<std::string>& problems) {
    std::vector<LevelSearch> out;
    std::string error;
    const auto book = levelcheck::LoadBookOutline(assets + "/book/book.json", error);
    if (!book) {
        problems.push_back(error);
        return out;
    }
    const Resources roots(std::vector<std::string>{assets});
    levelcheck::CheckSettings settings;
    // Sizes the book does not give keep levelcheck's defaults.
    if (book->pictureSize) settings.pictureSize = book->pictureSize;
    if (book->hotspotSize) settings.hotspot = *book->hotspotSize;
    for (std::size_t c = 0; c < book->chapters.size(); ++c) {
        for (int l = 1; l <= book->chapters[c].levelCount; ++l) {
            const int chapter = static_cast<int>(c) + 1;
            const std::string path = levelcheck::LevelResourcePath(chapter, l);
            const auto file = roots.Resolve(path, {".json"});
            if (!file) {
                problems.push_back(path + ": no level file");
                continue;
            }
            const levelcheck::LoadedLevel level = levelcheck::LoadLevel(*file, path, &roots);
            // Both pictures and the parsed level are dereferenced below, so a level lacking one of
            // them must stop here.
            if (!level.unreadable.empty() || !level.parsed.level || !level.a || !level.b) {
                problems.push_back(path + ": " +
                                   (level.unreadable.empty() ? "not usable" : level.unreadable));
                continue;
            }
            const levelcheck::LevelCheck check =
                levelcheck::CheckLevel(level.parsed, &*level.a, &*level.b, settings);
            // Display pixels per picture pixel, squared: the picture is shown at a fixed width.
            const double scale = settings.visibility.displayWidth / level.a->width;
            LevelSearch search{chapter, l, {}};
            const auto& points = level.parsed.level->points;
            for (std::size_t i = 0; i < points.size(); ++i) {
                PointSearch p{points[i].enName, 0, 0, 0};
                for (const levelcheck::RegionInfo& r : check.regions) {
                    // An owner is an index into `points`, so the order of the points must not
                    // change between the check and this loop.
                    if (r.owner != static_cast<int>(i)) continue;
                    // The scale applies to lengths, so an area takes it twice: at 0.5, 400 picture
                    // pixels count as 100.
                    p.clearArea += r.clearPixels * scale * scale;
                    // Areas add up over a point's regions, but contrast takes the strongest one. A
                    // point without regions keeps 0 for both and ends at the 60 s cap.
                    p.contrast = std::max(p.contrast, static_cast<double>(r.contrast));
                }
                p.meanSeconds = MeanSearchSeconds(p.clearArea, p.contrast);
                search.points.push_back(p);
            }
            out.push_back(std::move(search));
        }
    }
    return out;
}

std::string SearchModelJson(const std::vector<LevelSearch>& levels) {
    // The ordered variant keeps keys in the order they are inserted; the plain json type would
    // sort them.
    nlohmann::ordered_json root;
    root["levels"] = nlohmann::ordered_json::array();
    for (const LevelSearch& level : levels) {
        nlohmann::ordered_json l;
        l["chapter"] = level.chapter;
        l["level"] = level.level;
        l["points"] = nlohmann::ordered_json::array();
        for (const PointSearch& p : level.points) {
            nlohmann::ordered_json point;
            point["enName"] = p.enName;
            point["clearArea"] = std::round(p.clearArea);
            point["contrast"] = std::round(p.contrast * 10) / 10;
            point["meanSeconds"] = std::round(p.meanSeconds * 10) / 10;
            l["points"].push_back(std::move(point));
        }
        root["levels"].push_back(std::move(l));
    }
    return root.dump(1) + "\n";
}

}  // namespace qw::playstats
