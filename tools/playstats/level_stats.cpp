/*
 * Replays each player's events in order and adds them up per level, then hands the levels over
 * sorted by chapter and level. At most one attempt is open at a time: a start opens it, finds and
 * hints must name its level, and its finds are only added to the totals when it closes. A book,
 * when given, lists the levels and their points beforehand, so ones nobody played or found still
 * appear with zeros. The quantile and win rate are worked out on demand from the collected counts.
 */
#include "tools/playstats/level_stats.hpp"

#include <algorithm>
#include <cstdlib>

#include "engine/assets/resources.hpp"
#include "tools/levelcheck/book_outline.hpp"
#include "tools/levelcheck/level_files.hpp"

namespace qw::playstats {
namespace {

using LevelKey = std::pair<int, int>;

// "05" or "5" to 5; 0 when it is not a positive number.
int IdOf(const std::string& text) {
    // The end pointer must reach the terminator, so "5a" gives 0. The upper bound also rejects the
    // saturated value strtol returns for a number too long to hold.
    char* end = nullptr;
    const long id = std::strtol(text.c_str(), &end, 10);
    return end && *end == '\0' && !text.empty() && id > 0 && id < 100000 ? static_cast<int>(id) : 0;
}

// One player's try at one level. The finds are distinct names in the order they were first made,
// so the last entry is the last new find.
struct Attempt {
    LevelKey level;
    double startSeconds = 0;
    std::vector<std::string> finds;
    bool won = false;
};

// Call Player once for each player and Result once at the end, because Result moves the totals
// out.
class Summarizer {
  public:
    explicit Summarizer(const BookPoints& book) : book_(book) {
        for (const auto& [key, points] : book) {
            LevelStats& stats = Level(key);
            for (const std::string& name : points) stats.points.push_back({name, 0, 0, 0});
        }
    }

    void Player(const PlayerRecord& player) {
        ++result_.players;
        attempt_.reset();
        for (const RecordEvent& e : player.events) {
            if (e.service == "progression" && e.event == "progression")
                Progression(e);
            else if (e.service == "standard-events" && e.event == "find_correct")
                Find(e);
            else if (e.service == "standard-events" && e.event == "hint")
                Hint(e);
        }
        // The last attempt has no following start to close it, so it is closed here. Without this
        // its finds and its loss would not be counted.
        EndAttempt();
    }

    BookStats Result() {
        for (auto& [key, stats] : levels_) result_.levels.push_back(std::move(stats));
        return std::move(result_);
    }

  private:
    // The map does not move its elements, so the returned reference stays valid while other levels
    // are added.
    LevelStats& Level(const LevelKey& key) {
        auto [it, added] = levels_.try_emplace(key);
        if (added) {
            it->second.chapter = key.first;
            it->second.level = key.second;
        }
        return it->second;
    }

    // A name the book does not list is appended with zero counts. The append can move the vector's
    // elements, so use the returned reference before the next call.
    static PointStats& Point(LevelStats& stats, const std::string& enName) {
        for (PointStats& p : stats.points)
            if (p.enName == enName) return p;
        stats.points.push_back({enName, 0, 0, 0});
        return stats.points.back();
    }

    // True when the event's level_name is the level of the attempt under way.
    bool InAttempt(const RecordEvent& e) const {
        if (!attempt_) return false;
        const auto [chapter, level] = attempt_->level;
        // The event carries chapter and level as one number: chapter 2, level 5 is compared as
        // "205".
        return e.Param("level_name") == std::to_string(chapter * 100 + level);
    }

    void Progression(const RecordEvent& e) {
        const LevelKey key{IdOf(e.Param("progression01")), IdOf(e.Param("progression02"))};
        if (key.first == 0 || key.second == 0) return;
        const std::string status = e.Param("status");
        if (status == "start") {
            // The previous attempt must be closed before it is overwritten, or its finds and its
            // outcome would be lost.
            EndAttempt();
            attempt_ = Attempt{key, e.seconds, {}, false};
            ++Level(key).starts;
            ++result_.attempts;
            return;
        }
        // An outcome for another level, or with no attempt open, is counted as stray and leaves
        // the open attempt as it was.
        if (!attempt_ || attempt_->level != key) {
            ++result_.strayEvents;
            return;
        }
        LevelStats& stats = Level(key);
        // A fail does not close the attempt, so one attempt can add several fails and still be
        // won.
        if (status == "fail") {
            ++stats.fails;
        } else if (status == "complete" && !attempt_->won) {
            attempt_->won = true;
            ++stats.wins;
            stats.winSeconds.push_back(e.seconds - attempt_->startSeconds);
            if (!attempt_->finds.empty()) ++Point(stats, attempt_->finds.back()).foundLast;
        }
    }

    void Find(const RecordEvent& e) {
        if (!InAttempt(e) || attempt_->won) {
            ++result_.strayEvents;
            return;
        }
        const std::string point = e.Param("pointName");
        // Repeats are dropped so that an attempt counts once per point. Finds of lamp, cup, lamp
        // leave cup as the last find.
        if (std::find(attempt_->finds.begin(), attempt_->finds.end(), point) ==
            attempt_->finds.end())
            attempt_->finds.push_back(point);
    }

    void Hint(const RecordEvent& e) {
        if (!InAttempt(e)) {
            ++result_.strayEvents;
            return;
        }
        ++Level(attempt_->level).hints;
    }

    void EndAttempt() {
        if (!attempt_) return;
        LevelStats& stats = Level(attempt_->level);
        // Finds are added before the missed loop, so points new to the level are already in the
        // list it walks.
        for (const std::string& name : attempt_->finds) ++Point(stats, name).found;
        if (!attempt_->won) {
            ++stats.lost;
            for (PointStats& p : stats.points)
                if (std::find(attempt_->finds.begin(), attempt_->finds.end(), p.enName) ==
                    attempt_->finds.end())
                    ++p.missed;
        }
        attempt_.reset();
    }

    const BookPoints& book_;
    std::map<LevelKey, LevelStats> levels_;
    std::optional<Attempt> attempt_;
    BookStats result_;
};

}  // namespace

std::optional<double> LevelStats::WinSecondsQuantile(double q) const {
    if (winSeconds.empty()) return std::nullopt;
    std::vector<double> sorted = winSeconds;
    std::sort(sorted.begin(), sorted.end());
    // The position falls between two sorted wins and is interpolated; q must lie in 0..1. For wins
    // of 10, 20, 30 and 40 s and q 0.25, the position is 0.75, giving 10 * 0.25 + 20 * 0.75 = 17.5
    // s.
    const double at = q * static_cast<double>(sorted.size() - 1);
    const std::size_t below = static_cast<std::size_t>(at);
    // At q 1 the position is the last element, so the upper neighbour is held there to stay inside
    // the vector.
    const std::size_t above = std::min(below + 1, sorted.size() - 1);
    const double part = at - static_cast<double>(below);
    return sorted[below] * (1 - part) + sorted[above] * part;
}

std::optional<double> LevelStats::WinRate() const {
    if (wins + lost == 0) return std::nullopt;
    return static_cast<double>(wins) / (wins + lost);
}

BookPoints ReadBookPoints(const std::string& assets, std::vector<std::string>& problems) {
    BookPoints book;
    std::string error;
    const auto outline = levelcheck::LoadBookOutline(assets + "/book/book.json", error);
    if (!outline) {
        problems.push_back(error);
        return book;
    }
    for (std::size_t c = 0; c < outline->chapters.size(); ++c) {
        for (int l = 1; l <= outline->chapters[c].levelCount; ++l) {
            const int chapter = static_cast<int>(c) + 1;
            const std::string file =
                assets + "/" + levelcheck::LevelResourcePath(chapter, l) + ".json";
            const auto text = levelcheck::ReadTextFile(file, error);
            if (!text) {
                problems.push_back(error);
                continue;
            }
            const levelcheck::ParsedTemplate parsed = levelcheck::ParseLevelTemplate(*text);
            if (!parsed.level) {
                problems.push_back(file + ": not a usable level template");
                continue;
            }
            // The entry is created only once the template has parsed, so an unreadable level has
            // no key in the book.
            std::vector<std::string>& names = book[{chapter, l}];
            for (const levelcheck::LevelPoint& p : parsed.level->points) names.push_back(p.enName);
        }
    }
    return book;
}

BookStats Summarize(const std::vector<PlayerRecord>& players, const BookPoints& book) {
    Summarizer summarizer(book);
    for (const PlayerRecord& player : players) summarizer.Player(player);
    return summarizer.Result();
}

}  // namespace qw::playstats
