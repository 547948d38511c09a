#include "game/app/navigation_automation.hpp"

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/automation/automation_context.hpp"
#include "engine/automation/automation_registry.hpp"
#include "engine/automation/dump_json.hpp"
#include "engine/core/game_object.hpp"
#include "game/content/game_data.hpp"
#include "game/content/player_data.hpp"
#include "game/screens/chapter_list/chapter_item_view.hpp"
#include "game/screens/chapter_list/ui_chapter_list_panel.hpp"
#include "game/screens/level_list/level_item_view.hpp"
#include "game/screens/level_list/ui_level_list_panel.hpp"
#include "game/screens/ui_manager.hpp"

namespace qw::game {
namespace {

// A whole number of at least 1, or false.
bool ParseId(const std::string& text, int& out) {
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    if (!end || *end != '\0' || end == text.c_str() || v < 0 || v > 100000) return false;
    out = static_cast<int>(v);
    return true;
}

// set-progress CC CL PC PL: the completion record (chapter, level; level 0: none in that
// chapter) and the play position, as a player who got that far would have them.
std::string SetProgress(const std::vector<std::string>& args, AutomationContext&) {
    if (!GameData::Ins || !GameData::Ins->Book) return "the main scene is not running";
    int v[4];
    for (int i = 0; i < 4; ++i)
        if (!ParseId(args[static_cast<std::size_t>(i)], v[i]))
            return "'" + args[static_cast<std::size_t>(i)] + "' is not a chapter or level id";
    BookInfo& book = *GameData::Ins->Book;
    const int chapters = static_cast<int>(book.ChapterList().size());
    for (int i : {0, 2})
        if (v[i] < 1 || v[i] > chapters)
            return "chapter " + std::to_string(v[i]) + " is not in the book (1 to " +
                   std::to_string(chapters) + ")";
    if (v[1] > book.GetChapterById(v[0])->levelCount)
        return "chapter " + std::to_string(v[0]) + " has no level " + std::to_string(v[1]);
    if (v[3] < 1 || v[3] > book.GetChapterById(v[2])->levelCount)
        return "chapter " + std::to_string(v[2]) + " has no level " + std::to_string(v[3]);
    PlayerData& player = PlayerData::Ins();
    player.SetCompleteChapterLevel(v[0], v[1]);
    player.SetPlayChapterLevel(v[2], v[3]);
    return {};
}

// The shown chapter of the level list, or null while the list is hidden.
std::string LevelListChapter() {
    auto* list = UIManager::Get<UILevelListPanel>();
    return list && list->IsShown() ? std::to_string(list->chapterId) : "null";
}

// Each level of the shown chapter as the player sees it: L locked, U unlocked, P the current
// level, with a + when completed ("U+ U+ P L L"); null while the list is hidden.
std::string LevelListLooks() {
    auto* list = UIManager::Get<UILevelListPanel>();
    if (!list || !list->IsShown()) return "null";
    std::string out;
    for (LevelItemView* item : list->Items()) {
        if (!out.empty()) out += ' ';
        out += item->isPlay ? "P" : item->isUnlock ? "U" : "L";
        if (item->isComplete) out += '+';
    }
    return JsonString(out);
}

// Each chapter card, U open or L locked ("UUL"); null while the list is hidden.
std::string ChapterListLocks() {
    auto* list = UIManager::Get<UIChapterListPanel>();
    if (!list || !list->IsShown()) return "null";
    std::string out;
    for (ChapterItemView* card : list->Items()) out += card->isUnlock ? 'U' : 'L';
    return JsonString(out);
}

}  // namespace

void RegisterNavigationAutomation(AutomationRegistry& registry) {
    registry.Register("set-progress", "CC CL PC PL", SetProgress);
    registry.AddDumpField("levelListChapter", LevelListChapter);
    registry.AddDumpField("levelListLooks", LevelListLooks);
    registry.AddDumpField("chapterListLocks", ChapterListLocks);
}

}  // namespace qw::game
