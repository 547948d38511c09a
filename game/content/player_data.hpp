#pragma once
// The player's persistent record: progress through the book, the wallet, the settings.
// Every value lives only in the preference store: each read asks the store, each write
// stores the value and saves the store at once. Made on first use, kept for the process.
#include <array>
#include <memory>

#include "engine/core/event.hpp"

namespace qw::game {

class PlayerData {
  public:
    static PlayerData& Ins();
    // Drops the instance and its event lists (tests start each case from a fresh record).
    static void ResetInstance();

    // --- progress ---
    int CompleteChapterId() const;
    void SetCompleteChapterId(int v);
    int CompleteLevelId() const;
    void SetCompleteLevelId(int v);
    int PlayChapterId() const;
    void SetPlayChapterId(int v);
    int PlayLevelId() const;
    void SetPlayLevelId(int v);
    // A chapter and its level change together: each pair is stored in one durable save, so a
    // save cut short never leaves a chapter with another chapter's level.
    void SetCompleteChapterLevel(int chapterId, int levelId);
    void SetPlayChapterLevel(int chapterId, int levelId);
    // (chapter, level) of the furthest level the player may start.
    std::array<int, 2> UnlockChapterLevel() const;
    // (chapter, level) of the level after the given one; the last level of the book is
    // followed by itself.
    std::array<int, 2> NextLevelIds(int curChId, int curLvId) const;
    // Whether (chapter, level) is the book's last level, the one followed by itself.
    bool IsLastLevel(int chapterId, int levelId) const;
    // Whether the book's last level is completed: the whole book is solved.
    bool IsBookComplete() const { return IsLastLevel(CompleteChapterId(), CompleteLevelId()); }
    // Records a completion; the record only moves forward.
    void CompleteLevel(int chapterId, int levelId);
    // Brings a stored play position or completion record that lies outside the book (a
    // damaged store, a book made smaller) back inside it, with one error line for each:
    // before the book's start it becomes the first level, beyond a chapter's end or the book's
    // end that chapter's or the book's last level. Called once the book is built, before
    // anything reads the progress.
    void KeepInsideBook();

    // --- wallet and settings ---
    int Coin() const;
    void SetCoin(int v);
    int HintCount() const;
    void SetHintCount(int v);
    bool IsMusic() const;
    void SetIsMusic(bool on);
    bool IsSound() const;
    void SetIsSound(bool on);
    bool Vibrate() const;
    void SetVibrate(bool on);
    int InterstitialCount() const;
    void SetInterstitialCount(int v);
    // Pays price when the balance covers it.
    bool SpendCoin(int value);

    Event<int> EventCoin;  // the balance just stored
    Event<> EventMusic;
    Event<> EventSound;
    Event<> EventVibrate;

  private:
    PlayerData() = default;
    static std::unique_ptr<PlayerData>& Slot();
};

}  // namespace qw::game
