/*
 * Stores the player's record and works out places in the book from it. Progress is held as pairs
 * of chapter and level, and NextLevelIds is the one step from a pair to the next, on which the
 * unlock and last-level questions rest. That step reads the chapters through GameData::Ins, so
 * those methods need the main scene's book, while the wallet and settings need the preference
 * store alone.
 */
#include "game/content/player_data.hpp"

#include <algorithm>
#include <string>

#include "engine/core/log.hpp"
#include "engine/store/prefs.hpp"
#include "game/content/game_data.hpp"

namespace qw::game {
namespace {

// The fallback stands in for a key not stored yet, so the defaults passed below make up a new
// player's record: chapter 1 with no level done, 200 coins, no hints, and music, sound and
// vibration on.
int Read(const char* key, int fallback) {
    return Prefs().GetInt(key, fallback);
}

void Write(const char* key, int value) {
    PrefStore& store = Prefs();
    store.SetInt(key, value);
    store.Save();
}

}  // namespace

std::unique_ptr<PlayerData>& PlayerData::Slot() {
    static std::unique_ptr<PlayerData> instance;
    return instance;
}

PlayerData& PlayerData::Ins() {
    auto& slot = Slot();
    // The constructor is private, out of reach of std::make_unique, hence the plain new.
    if (!slot) slot.reset(new PlayerData());
    return *slot;
}

// References taken from Ins() dangle after this call. The stored values remain, since they are in
// the preference store and not in the object.
void PlayerData::ResetInstance() {
    Slot().reset();
}

int PlayerData::CompleteChapterId() const {
    return Read("CompleteChapterId", 1);
}
void PlayerData::SetCompleteChapterId(int v) {
    Write("CompleteChapterId", v);
}
int PlayerData::CompleteLevelId() const {
    return Read("CompleteLevelId", 0);
}
void PlayerData::SetCompleteLevelId(int v) {
    Write("CompleteLevelId", v);
}
int PlayerData::PlayChapterId() const {
    return Read("PlayChapterId", 1);
}
void PlayerData::SetPlayChapterId(int v) {
    Write("PlayChapterId", v);
}
int PlayerData::PlayLevelId() const {
    return Read("PlayLevelId", 1);
}
void PlayerData::SetPlayLevelId(int v) {
    Write("PlayLevelId", v);
}

void PlayerData::SetCompleteChapterLevel(int chapterId, int levelId) {
    Prefs().SetIntsAndSave({{"CompleteChapterId", chapterId}, {"CompleteLevelId", levelId}});
}
void PlayerData::SetPlayChapterLevel(int chapterId, int levelId) {
    Prefs().SetIntsAndSave({{"PlayChapterId", chapterId}, {"PlayLevelId", levelId}});
}

// A new player's record of chapter 1, level 0 gives {1, 1}, so the first level is open from the
// start.
std::array<int, 2> PlayerData::UnlockChapterLevel() const {
    return NextLevelIds(CompleteChapterId(), CompleteLevelId());
}

bool PlayerData::IsLastLevel(int chapterId, int levelId) const {
    return NextLevelIds(chapterId, levelId) == std::array<int, 2>{chapterId, levelId};
}

// With two chapters of 20 and 15 levels, {1, 19} gives {1, 20}, {1, 20} gives {2, 1}, and {2, 15}
// gives itself. Level 0 is a valid input and leads to level 1, but a chapter outside the book
// makes GetChapterById throw.
std::array<int, 2> PlayerData::NextLevelIds(int curChId, int curLvId) const {
    BookInfo& book = *GameData::Ins->Book;
    if (curLvId + 1 <= book.GetChapterById(curChId)->levelCount) return {curChId, curLvId + 1};
    if (curChId + 1 > static_cast<int>(book.ChapterList().size())) return {curChId, curLvId};
    return {curChId + 1, 1};
}

namespace {

// The pair moved inside the book: chapters 1..count, levels lowest..levelCount of the chapter.
std::array<int, 2> Inside(BookInfo& book, int chapter, int level, int lowest) {
    const int chapters = static_cast<int>(book.ChapterList().size());
    if (chapter < 1) return {1, lowest};
    // Past the book's end the stored level is ignored: in a book whose second and last chapter has
    // 15 levels, {5, 3} becomes {2, 15}.
    if (chapter > chapters) return {chapters, book.GetChapterById(chapters)->levelCount};
    const int levels = book.GetChapterById(chapter)->levelCount;
    // std::clamp needs lowest to be no greater than levels; the outline's minimum of one level per
    // chapter ensures that.
    return {chapter, std::clamp(level, lowest, levels)};
}

}  // namespace

void PlayerData::KeepInsideBook() {
    BookInfo& book = *GameData::Ins->Book;
    // With no chapters there is nothing to move a pair into, and Inside would end up asking for
    // chapter 0, which throws.
    if (book.ChapterList().empty()) return;
    const auto keep = [&](const char* what, std::array<int, 2> stored, int lowest, auto store) {
        const std::array<int, 2> inside = Inside(book, stored[0], stored[1], lowest);
        // A pair already inside the book is neither logged nor saved again.
        if (inside == stored) return;
        Log::Error("the stored " + std::string(what) + " (chapter " + std::to_string(stored[0]) +
                   ", level " + std::to_string(stored[1]) + ") lies outside the book of " +
                   std::to_string(book.ChapterList().size()) + " chapters; it is now chapter " +
                   std::to_string(inside[0]) + ", level " + std::to_string(inside[1]));
        store(inside[0], inside[1]);
    };
    // A completed level id of 0 means none of that chapter; level ids to play start at 1.
    keep("completion record", {CompleteChapterId(), CompleteLevelId()}, 0,
         [this](int ch, int lv) { SetCompleteChapterLevel(ch, lv); });
    keep("play position", {PlayChapterId(), PlayLevelId()}, 1,
         [this](int ch, int lv) { SetPlayChapterLevel(ch, lv); });
}

void PlayerData::CompleteLevel(int chapterId, int levelId) {
    const int ch = CompleteChapterId();
    // The chapter decides before the level. With {2, 5} stored, {1, 20} and {2, 5} change nothing,
    // while {2, 6} and {3, 1} are recorded.
    if (chapterId > ch || (chapterId == ch && levelId > CompleteLevelId())) {
        SetCompleteChapterLevel(chapterId, levelId);
    }
}

int PlayerData::Coin() const {
    return Read("Coin", 200);
}
void PlayerData::SetCoin(int v) {
    Write("Coin", v);
    // Raised after the save, so a listener that reads Coin() gets the new balance. It is raised
    // even when the balance is unchanged.
    EventCoin.Raise(v);
}
int PlayerData::HintCount() const {
    return Read("HintCount", 0);
}
void PlayerData::SetHintCount(int v) {
    Write("HintCount", v);
}
bool PlayerData::IsMusic() const {
    // Switches are stored as whole numbers, and anything above 0 reads as on.
    return Read("IsMusic", 1) > 0;
}
void PlayerData::SetIsMusic(bool on) {
    Write("IsMusic", on ? 1 : 0);
    EventMusic.Raise();
}
bool PlayerData::IsSound() const {
    return Read("IsSound", 1) > 0;
}
void PlayerData::SetIsSound(bool on) {
    Write("IsSound", on ? 1 : 0);
    EventSound.Raise();
}
bool PlayerData::Vibrate() const {
    return Read("Vibrate", 1) > 0;
}
void PlayerData::SetVibrate(bool on) {
    Write("Vibrate", on ? 1 : 0);
    EventVibrate.Raise();
}
int PlayerData::InterstitialCount() const {
    return Read("InterstitialCount", 1);
}
void PlayerData::SetInterstitialCount(int v) {
    Write("InterstitialCount", v);
}

// The balance may drop to exactly 0: 50 coins pay a price of 50, while 49 stay untouched and raise
// no event. Payment goes through SetCoin, so it is saved and announced like any other change.
bool PlayerData::SpendCoin(int value) {
    const int coins = Coin();
    if (coins < value) return false;
    SetCoin(coins - value);
    return true;
}

}  // namespace qw::game
