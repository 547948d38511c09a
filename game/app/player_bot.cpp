#include "game/app/player_bot.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <random>
#include <sstream>

#include "engine/assets/json_file.hpp"
#include "engine/automation/automation_registry.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/ui/button.hpp"
#include "game/app/bot_steps.hpp"
#include "game/app/game_mgr.hpp"
#include "game/content/dif_point.hpp"
#include "game/content/game_data.hpp"
#include "game/level/level.hpp"
#include "game/level/picture_area.hpp"
#include "game/screens/complete_level/ui_complete_level_panel.hpp"
#include "game/screens/in_level/ui_game_panel.hpp"
#include "game/screens/times_up/ui_times_up_panel.hpp"
#include "game/screens/ui_manager.hpp"
#include "game/tutorial/tutorial_level1.hpp"

namespace qw::game {
namespace {

constexpr double kSpread = 0.6;          // sigma of the log-normal factor on each search time
constexpr double kRemembered = 1.0 / 3;  // a difference found in an earlier attempt
constexpr double kHintPatience = 25;     // seconds without a find before a hint is asked for
constexpr double kHintedFind = 3;        // seconds from the hint to tapping its difference
constexpr double kUnknownMean = 12;      // a difference the model does not know
constexpr int kAttempts = 3;

// Mean search seconds by (chapter, level), in content order.
using SearchModel = std::map<std::pair<int, int>, std::vector<double>>;

bool ReadModel(const std::string& file, SearchModel& model, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "the search-time model '" + file + "' cannot be read";
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    const auto json = ParseJsonFile(file, text.str(), error);
    if (!json) return false;
    if (!json->is_object() || !json->contains("levels") || !(*json)["levels"].is_array()) {
        error = file + ": expected {\"levels\": [...]}";
        return false;
    }
    for (const auto& level : (*json)["levels"]) {
        if (!level.is_object() || !level.value("chapter", nlohmann::json()).is_number_integer() ||
            !level.value("level", nlohmann::json()).is_number_integer() ||
            !level.value("points", nlohmann::json()).is_array()) {
            error = file + ": a level needs chapter, level and points: " + JsonExcerpt(level);
            return false;
        }
        std::vector<double>& means =
            model[{level["chapter"].get<int>(), level["level"].get<int>()}];
        for (const auto& point : level["points"]) {
            const auto mean =
                point.is_object() ? point.value("meanSeconds", nlohmann::json()) : nlohmann::json();
            if (!mean.is_number() || !(mean.get<double>() > 0)) {
                error = file + ": a point needs meanSeconds above 0: " + JsonExcerpt(point);
                return false;
            }
            means.push_back(mean.get<double>());
        }
    }
    return true;
}

class SamplePlayer {
  public:
    SamplePlayer(AutomationContext& ctx, const SearchModel& model, std::uint32_t seed)
        : ctx_(ctx), model_(model), random_(seed) {}

    // Plays the book's levels in order, the first `levels` of them (all when negative).
    std::string PlayBook(long levels) {
        for (const ChapterInfo* chapter : GameData::Ins->Book->ChapterList())
            for (int lv = 1; lv <= chapter->levelCount; ++lv) {
                if (levels >= 0 && levels-- == 0) return {};
                if (std::string error = PlayLevel(chapter->id, lv); !error.empty()) return error;
            }
        return {};
    }

  private:
    double Draw(double mean) {
        std::normal_distribution<double> normal(0, kSpread);
        return mean * std::exp(normal(random_));
    }

    std::string PlayLevel(int chapter, int level) {
        const auto known = model_.find({chapter, level});
        std::vector<bool> remembered;
        for (int attempt = 0; attempt < kAttempts; ++attempt) {
            if (std::string error = StartLevelAndWait(ctx_, chapter, level); !error.empty())
                return error;
            const Handle<Level> live = LiveLevel();
            const std::size_t count = live->difPointList.size();
            remembered.resize(count, false);
            // Seconds from the last find to the find of each difference.
            std::vector<double> search(count);
            for (std::size_t i = 0; i < count; ++i) {
                const double mean = known != model_.end() && i < known->second.size()
                                        ? known->second[i]
                                        : kUnknownMean;
                search[i] = Draw(mean) * (remembered[i] ? kRemembered : 1.0);
            }
            const bool won = PlayAttempt(live, search);
            Level* l = live.get();
            if (!l) return LevelName(chapter, level) + " went away while it was played";
            for (std::size_t i = 0; i < count; ++i)
                if (std::find(l->findList.begin(), l->findList.end(), l->difPointList[i]) !=
                    l->findList.end())
                    remembered[i] = true;
            if (won) return {};
        }
        Log::Info("the sample player gave up " + LevelName(chapter, level));
        return {};
    }

    bool Found(const Level& level, std::size_t i) const {
        return std::find(level.findList.begin(), level.findList.end(), level.difPointList[i]) !=
               level.findList.end();
    }

    // Runs up to `seconds` while the level plays; false when it stopped first (its clock ran
    // out).
    bool Search(const Handle<Level>& live, double seconds) {
        const bool stopped = RunUntil(ctx_, seconds, [&] {
            Level* l = live.get();
            return !l || l->state != GameState::Playing;
        });
        return !stopped;
    }

    void TapFind(const Handle<Level>& live, std::size_t i) {
        Level* l = live.get();
        PictureArea* picture = std::bernoulli_distribution(0.5)(random_) ? l->areaA : l->areaB;
        ctx_.TapScreen(picture->GetPointArea(l->difPointList[i])->transform().position().xy());
    }

    // The first level's tutorial stops the clock after two finds and points at the hint
    // button: the player taps it, as asked, and the free hint shows the first difference not
    // found. False when no such prompt is up.
    bool TakeTutorialHint(const Handle<Level>& live, std::vector<double>& search) {
        const UIGamePanel* screen = UIManager::Get<UIGamePanel>();
        const TutorialLevel1* tutorial = screen ? screen->tutorial : nullptr;
        const GameObject* prompt = tutorial ? tutorial->hint.get() : nullptr;
        if (!prompt || !prompt->activeInHierarchy() || !screen->buttonHint) return false;
        ctx_.TapScreen(screen->buttonHint->transform().position().xy());
        if (!RunUntil(ctx_, 1, [&] {
                Level* l = live.get();
                return !l || l->state == GameState::Playing;
            }))
            return false;
        if (const Level* level = live.get()) SeeHint(*level, search);
        return true;
    }

    // A hint shows the first difference not found, in content order: it is tapped soon.
    void SeeHint(const Level& level, std::vector<double>& search) const {
        std::size_t hinted = 0;
        while (hinted < search.size() && Found(level, hinted)) ++hinted;
        if (hinted < search.size()) search[hinted] = kHintedFind;
    }

    // One attempt: true when the level was won, false when its clock ran out. It ends when the
    // level's outcome screen is up.
    bool PlayAttempt(const Handle<Level>& live, std::vector<double> search) {
        for (;;) {
            Level* l = live.get();
            if (l && l->state == GameState::Pause && TakeTutorialHint(live, search)) continue;
            if (!l || l->state != GameState::Playing) break;
            std::size_t next = search.size();
            for (std::size_t i = 0; i < search.size(); ++i)
                if (!Found(*l, i) && (next == search.size() || search[i] < search[next])) next = i;
            if (next == search.size()) break;
            if (search[next] > kHintPatience && l->CanHint()) {
                if (!Search(live, kHintPatience)) continue;
                Level& level = *live.get();
                level.Hint(2);
                SeeHint(level, search);
                continue;
            }
            // One difference after another: the search for the next starts at this find.
            if (!Search(live, search[next])) continue;
            TapFind(live, next);
        }
        return RunUntil(ctx_, 10,
                        [] {
                            auto* complete = UIManager::Get<UICompleteLevelPanel>();
                            auto* timesUp = UIManager::Get<UITimesUpPanel>();
                            return (complete && complete->IsShown()) ||
                                   (timesUp && timesUp->IsShown());
                        }) &&
               UIManager::Get<UICompleteLevelPanel>()->IsShown();
    }

    AutomationContext& ctx_;
    const SearchModel& model_;
    std::mt19937 random_;
};

}  // namespace

std::string PlayBookAsPlayer(const std::vector<std::string>& args, AutomationContext& ctx) {
    if (!GameMgr::ins || !GameData::Ins || !GameData::Ins->Book)
        return "the main scene is not running";
    char* end = nullptr;
    const unsigned long seed = std::strtoul(args[1].c_str(), &end, 10);
    if (args[1].empty() || *end != '\0')
        return "the seed must be a whole number, not '" + args[1] + "'";
    long levels = -1;
    if (args.size() > 2) {
        levels = std::strtol(args[2].c_str(), &end, 10);
        if (args[2].empty() || *end != '\0' || levels < 1)
            return "the number of levels must be a whole number above 0, not '" + args[2] + "'";
    }
    SearchModel model;
    std::string error;
    if (!ReadModel(args[0], model, error)) return error;
    SamplePlayer player(ctx, model, static_cast<std::uint32_t>(seed));
    return player.PlayBook(levels);
}

void RegisterPlayerBot(AutomationRegistry& registry) {
    registry.Register("play-book-as-player", "MODEL SEED [LEVELS]", PlayBookAsPlayer);
}

}  // namespace qw::game
