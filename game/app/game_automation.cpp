/*
 * Lets a script play the running game and read its state. The commands check their arguments and
 * the live level, then act through screen taps or the player's setters; they return an empty
 * string on success and an error text otherwise. Tap positions come from the transforms of the
 * pictures and hotspots, so a tap lands where a finger would. SolveBook joins Solve with the
 * shared bot steps to play level after level and counts the wins in a variable that a dump field
 * exposes. The dump fields build JSON text and have a fallback for when no level or screen exists.
 */
#include "game/app/game_automation.hpp"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#include "engine/automation/automation_context.hpp"
#include "engine/automation/automation_registry.hpp"
#include "engine/automation/dump_json.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/ads/ad_automation.hpp"
#include "game/ads/banner_room.hpp"
#include "game/app/bot_steps.hpp"
#include "game/app/economy_automation.hpp"
#include "game/app/game_mgr.hpp"
#include "game/app/level_dump.hpp"
#include "game/app/navigation_automation.hpp"
#include "game/app/player_bot.hpp"
#include "game/app/rating_automation.hpp"
#include "game/app/tutorial_automation.hpp"
#include "game/content/dif_point.hpp"
#include "game/content/game_data.hpp"
#include "game/content/player_data.hpp"
#include "game/level/hint_ani.hpp"
#include "game/level/level.hpp"
#include "game/level/picture_area.hpp"
#include "game/screens/base_panel.hpp"
#include "game/screens/complete_level/ui_complete_level_panel.hpp"
#include "game/screens/in_level/hud_cover.hpp"
#include "game/screens/in_level/ui_game_panel.hpp"
#include "game/screens/ui_manager.hpp"
#include "sdk/ads/house/house_ad_layer.hpp"

namespace qw::game {
namespace {

std::string Quote(const std::string& s) {
    return JsonString(s);
}

// "A" or "B" to the picture of the live level.
PictureArea* PictureOf(Level& level, const std::string& which) {
    // Either letter case is accepted; other text gives nullptr, which the tap commands turn into
    // their error message.
    if (which == "A" || which == "a") return level.areaA;
    if (which == "B" || which == "b") return level.areaB;
    return nullptr;
}

// A finite number from -1000000 to 1000000 (a picture pixel, on the picture or off it).
bool ParseNumber(const std::string& text, float& out) {
    char* end = nullptr;
    // strtod reports a range error only through errno and does not reset it, so an old value has
    // to be cleared first.
    errno = 0;
    // The end pointer catches text with no number at its start ("") and text with something after
    // it ("12px"). The finite test is needed because strtod also accepts "inf" and "nan". On
    // failure out keeps its old value.
    const double v = std::strtod(text.c_str(), &end);
    if (errno != 0 || end == text.c_str() || *end != '\0' || !std::isfinite(v) ||
        std::fabs(v) > 1e6)
        return false;
    out = static_cast<float>(v);
    return true;
}

// A whole number written in digits alone ("1x", "+1", "1.0" and "" are not), up to 9 of them.
bool ParseWhole(const std::string& text, int& out) {
    // Nine digits give at most 999999999, which fits a 32-bit int, so the sum below cannot
    // overflow. Leading zeros are allowed: "007" gives 7.
    if (text.empty() || text.size() > 9) return false;
    int v = 0;
    for (const char ch : text) {
        if (ch < '0' || ch > '9') return false;
        v = v * 10 + (ch - '0');
    }
    out = v;
    return true;
}

// The screen position of a point given in picture pixels (origin top-left of the picture, y down).
Vec2 PicturePixelToScreen(const PictureArea& area, Vec2 pixel) {
    // The picture's local y runs upwards, so the pixel's y is taken off the top edge. With a rect
    // at (-400, -300) of size 800 by 600, pixel (100, 50) becomes local (-300, 250).
    // TransformPoint then applies the picture's current placement, so the result follows a picture
    // that has been moved or scaled.
    const Rect r = area.pictureT->rect();
    const Vec3 local{r.x + pixel.x, r.y + r.h - pixel.y, 0};
    return area.pictureT->transform().TransformPoint(local).xy();
}

std::string TapDifference(const std::vector<std::string>& args, AutomationContext& ctx) {
    Level* level = LiveLevel();
    if (!level) return "no level is being played";
    int n = 0;
    if (!ParseWhole(args[0], n) || n < 1 || n > level->MaxDifPointNum())
        return "difference " + args[0] + " does not exist (the level has " +
               std::to_string(level->MaxDifPointNum()) + ")";
    PictureArea* area = PictureOf(*level, args[1]);
    if (!area) return "picture must be A or B, not '" + args[1] + "'";
    // N counts from 1 and the list from 0, so difference 3 is element 2. The range check above has
    // to come before this index. A difference that is already found is not refused: the tap is
    // sent all the same.
    PointArea* hotspot = area->GetPointArea(level->difPointList[static_cast<std::size_t>(n - 1)]);
    ctx.TapScreen(hotspot->transform().position().xy());
    return {};
}

std::string TapPicture(const std::vector<std::string>& args, AutomationContext& ctx) {
    Level* level = LiveLevel();
    if (!level) return "no level is being played";
    PictureArea* area = PictureOf(*level, args[0]);
    if (!area) return "picture must be A or B, not '" + args[0] + "'";
    Vec2 pixel;
    if (!ParseNumber(args[1], pixel.x) || !ParseNumber(args[2], pixel.y))
        return "expected picture pixels X Y, got '" + args[1] + " " + args[2] + "'";
    ctx.TapScreen(PicturePixelToScreen(*area, pixel));
    return {};
}

// Taps every difference not yet found, on picture A, waiting between finds like a player.
std::string Solve(const std::vector<std::string>&, AutomationContext& ctx) {
    Level* level = LiveLevel();
    if (!level) return "no level is being played";
    // Running frames below can destroy the level. The handle then gives nullptr, so the level is
    // fetched through it on each pass and the raw pointer is not used again.
    const Handle<Level> live = level;
    for (std::size_t i = 0;; ++i) {
        Level* l = live.get();
        if (!l) return "the level went away while it was being solved";
        if (i >= l->difPointList.size()) break;
        const DifPoint* point = l->difPointList[i];
        bool found = false;
        // findList points at the same DifPoint objects as difPointList, so comparing addresses is
        // enough. Skipping the found ones lets a half-played level be finished without tapping
        // them again.
        for (const DifPoint* f : l->findList) found |= f == point;
        if (found) continue;
        ctx.TapScreen(l->areaA->GetPointArea(point)->transform().position().xy());
        ctx.RunSeconds(0.4);
    }
    return {};
}

// Wins of the latest solve-book run. It is reset once the run has found the main scene and keeps
// its value when the run stops early, so the dump shows how far the bot got.
int botLevelsWon = 0;

// The solver bot: every level of the book started from the game manager, its comic skipped,
// every difference tapped at its real screen position, and the win checked.
std::string SolveBook(const std::vector<std::string>&, AutomationContext& ctx) {
    if (!GameMgr::ins || !GameData::Ins || !GameData::Ins->Book)
        return "the main scene is not running";
    botLevelsWon = 0;
    const auto& chapters = GameData::Ins->Book->ChapterList();
    for (const ChapterInfo* chapter : chapters) {
        // Level ids run from 1 up to and including levelCount. The first level that fails to
        // start, to be solved or to be won ends the whole run with an error.
        for (int lv = 1; lv <= chapter->levelCount; ++lv) {
            const std::string name = LevelName(chapter->id, lv);
            if (std::string error = StartLevelAndWait(ctx, chapter->id, lv); !error.empty())
                return error;
            const std::string error = Solve({}, ctx);
            if (!error.empty()) return name + ": " + error;
            // An empty error from Solve means only that the taps were sent, so the win is read
            // from the level-complete screen, with up to 10 seconds of game time for it to appear.
            // StartLevelAndWait hid that screen beforehand, so one left from the previous level
            // does not count.
            const bool won = RunUntil(ctx, 10, [] {
                auto* complete = UIManager::Get<UICompleteLevelPanel>();
                return complete && complete->IsShown();
            });
            // Looked up again because frames have run since the level started; the failure message
            // gives 0 of 0 when no level is left.
            Level* l = LiveLevel();
            if (!won)
                return name + " was not won: " + std::to_string(l ? l->findList.size() : 0) +
                       " of " + std::to_string(l ? l->MaxDifPointNum() : 0) + " differences found";
            ++botLevelsWon;
            Log::Info("solved " + name + " (" + std::to_string(l->MaxDifPointNum()) +
                      " differences, " + JsonNumber(l->playTime, 1) + " s)");
        }
    }
    return {};
}

std::string LevelJson() {
    Level* level = LiveLevel();
    if (!level) return "null";
    // Object names pass through Quote for escaping, and a comma goes before each entry but the
    // first: two finds p and q give ["p","q"], none gives []. The zoom, tray and hint helpers are
    // joined in unquoted, as values of their own.
    std::string found = "[";
    for (std::size_t i = 0; i < level->findList.size(); ++i)
        found += (i ? "," : "") + Quote(level->findList[i]->objectName());
    found += "]";
    return "{\"chapter\":" + std::to_string(level->chapterId) +
           ",\"level\":" + std::to_string(level->levelId) +
           ",\"state\":" + Quote(StateName(level->state)) +
           ",\"playTime\":" + JsonNumber(level->playTime, 3) +
           ",\"differences\":" + std::to_string(level->MaxDifPointNum()) + ",\"found\":" + found +
           ",\"canHint\":" + (level->CanHint() ? "true" : "false") +
           ",\"zoom\":" + ZoomJson(*level) + ",\"tray\":" + TrayJson(*level) +
           ",\"hint\":" + HintJson(*level) + "}";
}

std::string ShownScreens() {
    std::string out = "[";
    if (UIManager::ins) {
        bool first = true;
        // Passing true takes in panels on inactive objects too, so IsShown alone decides what is
        // listed.
        for (BasePanel* p : UIManager::ins->gameObject().GetComponentsInChildren<BasePanel>(true)) {
            if (!p->IsShown()) continue;
            out += (first ? "" : ",") + Quote(p->gameObject().name());
            first = false;
        }
    }
    return out + "]";
}

// What the player is looking at, for the frame log: the shown screens joined by '+' ("boot"
// before the main scene is built, "no screen" when none is shown) and the live level's state.
std::string Phase() {
    if (!UIManager::ins) return Quote("boot");
    std::string screens;
    for (BasePanel* p : UIManager::ins->gameObject().GetComponentsInChildren<BasePanel>(true))
        if (p->IsShown()) screens += (screens.empty() ? "" : "+") + p->gameObject().name();
    if (screens.empty()) screens = "no screen";
    // With panels X and Y shown and a level live, the text is "X+Y", a space and the state's name;
    // without a level it ends after the panels.
    if (Level* l = LiveLevel()) screens += std::string(" ") + StateName(l->state);
    return Quote(screens);
}

// Turns a setting of the player on or off, as the settings switches do.
std::string PlayerSetting(const std::vector<std::string>& args, AutomationContext&) {
    const std::string& name = args[0];
    const std::string& value = args[1];
    // The value is checked before the name, and both errors return before a setter has run, so a
    // refused command leaves the settings as they were.
    if (value != "on" && value != "off") return "expected on or off, not '" + value + "'";
    const bool on = value == "on";
    PlayerData& p = PlayerData::Ins();
    if (name == "music") {
        p.SetIsMusic(on);
    } else if (name == "sound") {
        p.SetIsSound(on);
    } else if (name == "vibrate") {
        p.SetVibrate(on);
    } else {
        return "no setting '" + name + "' (music, sound or vibrate)";
    }
    return {};
}

// Two ids as a JSON array: 2 and 7 give "[2,7]".
std::string Pair(int a, int b) {
    return "[" + std::to_string(a) + "," + std::to_string(b) + "]";
}

}  // namespace

void RegisterGameAutomation(AutomationRegistry& registry) {
    registry.Register("tap-difference", "N A|B", TapDifference);
    registry.Register("tap-picture", "A|B X Y", TapPicture);
    registry.Register("solve", "", Solve);
    registry.Register("solve-book", "", SolveBook);
    registry.Register("player-setting", "music|sound|vibrate on|off", PlayerSetting);
    registry.AddDumpField("botLevelsWon", [] { return std::to_string(botLevelsWon); });
    RegisterPlayerBot(registry);
    registry.AddDumpField("level", LevelJson);
    registry.AddDumpField("state", [] {
        Level* l = LiveLevel();
        // This field stays a string when there is no level, whereas "level" becomes null.
        return Quote(l ? StateName(l->state) : "NoLevel");
    });
    registry.AddDumpField("screens", ShownScreens);
    registry.AddDumpField("hudCover", [] {
        const UIGamePanel* screen = UIManager::Get<UIGamePanel>();
        if (!screen) return HudCoverJson({});
        // A banner ad at the bottom edge lies over whatever it reaches.
        std::vector<Rect> banner;
        // Each step may come up empty: no AdLayer object, no HouseAdLayer on it, or no banner at
        // the bottom. The list then stays empty and no ad counts towards the cover.
        const GameObject* adLayer = screen->world().Find("AdLayer");
        if (const auto* layer = adLayer ? adLayer->GetComponent<sdk::HouseAdLayer>() : nullptr)
            if (const std::optional<Rect> shown = ShownBottomBanner(*layer))
                banner.push_back(*shown);
        return HudCoverJson(ShownHudCover(*screen, LiveLevel(), banner));
    });
    registry.AddDumpField("phase", Phase);
    // GameMgr::OnCompleteLevel moves this pair on to the next level at the moment of the win, so
    // it can already be ahead of the level that is still live.
    registry.AddDumpField("play", [] {
        PlayerData& p = PlayerData::Ins();
        return Pair(p.PlayChapterId(), p.PlayLevelId());
    });
    registry.AddDumpField("completed", [] {
        PlayerData& p = PlayerData::Ins();
        return Pair(p.CompleteChapterId(), p.CompleteLevelId());
    });
    registry.AddDumpField("coins", [] { return std::to_string(PlayerData::Ins().Coin()); });
    registry.AddDumpField("settings", [] {
        PlayerData& p = PlayerData::Ins();
        // JSON needs the words true and false; std::to_string on a bool would give 1 or 0.
        auto b = [](bool v) { return v ? "true" : "false"; };
        return std::string("{\"music\":") + b(p.IsMusic()) + ",\"sound\":" + b(p.IsSound()) +
               ",\"vibrate\":" + b(p.Vibrate()) + "}";
    });
    RegisterEconomyAutomation(registry);
    RegisterNavigationAutomation(registry);
    RegisterAdAutomation(registry);
    RegisterTutorialAutomation(registry);
    RegisterRatingAutomation(registry);
}

}  // namespace qw::game
