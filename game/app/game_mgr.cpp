#include "game/app/game_mgr.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "game/content/player_data.hpp"
#include "game/level/level.hpp"
#include "game/screens/cloud/ui_cloud_panel.hpp"
#include "game/screens/comic/ui_comic_panel.hpp"
#include "game/screens/complete_level/ui_complete_level_panel.hpp"
#include "game/screens/in_level/ui_game_panel.hpp"
#include "game/screens/times_up/ui_times_up_panel.hpp"
#include "game/screens/ui_manager.hpp"

namespace qw::game {

GameMgr* GameMgr::ins = nullptr;

void GameMgr::OnCreate() {
    ins = this;
}

void GameMgr::OnDestroy() {
    if (ins == this) ins = nullptr;
}

void GameMgr::OnFirstFrame() {
    UIManager::Get<UIGamePanel>()->Hide();
    StartLevel();
}

void GameMgr::StartLevel() {
    PlayerData& player = PlayerData::Ins();
    const int chId = player.PlayChapterId();
    const int lvId = player.PlayLevelId();
    UIManager::Get<UIComicPanel>()->ReadyComic(chId, lvId);
    // The callbacks are bound to the manager: they do nothing once it is gone.
    UIManager::Get<UICloudPanel>()->Show(this, [this] {
        UIManager::Get<UIComicPanel>()->ShowComic(this, [this] {
            LoadLevel();
            UIManager::Get<UIGamePanel>()->Show();
            if (Level* level = curLevel()) level->Play();
        });
    });
}

void GameMgr::StartLevel(int chapterId, int levelId) {
    PlayerData::Ins().SetPlayChapterLevel(chapterId, levelId);
    StartLevel();
}

void GameMgr::Replay() {
    LoadLevel();
    if (Level* level = curLevel()) level->Play();
}

void GameMgr::LoadLevel() {
    UnloadLevel();
    PlayerData& player = PlayerData::Ins();
    const int chapter = testChapterId != 0 ? testChapterId : player.PlayChapterId();
    const int level = testLevelId != 0 ? testLevelId : player.PlayLevelId();
    if (pLevelSample) pLevelSample->SetActive(false);
    GameObject* parent =
        pLevelSample && pLevelSample->parent() ? pLevelSample->parent() : &gameObject();
    GameObject* copy = pLevel.Instantiate(*parent, false);
    Level* live = copy->GetComponent<Level>();
    if (!live) {
        Log::Error("the level template '" + pLevel.name() + "' makes no Level");
        world().Destroy(copy);
        return;
    }
    curLevel_ = live;
    curLevelId_ = live->id();
    live->Load(chapter, level);
    copy->SetActive(true);
    live->EventTimeout.Add(this, &GameMgr::OnLevelTimeout);
    live->EventCompleteLevel.Add(this, &GameMgr::OnCompleteLevel);
    StartTutorial();
    LogStartLevel();
}

void GameMgr::UnloadLevel() {
    Level* live = curLevel();
    if (!live) return;
    EndTutorial();
    live->EventTimeout.Remove(this, &GameMgr::OnLevelTimeout);
    live->EventCompleteLevel.Remove(this, &GameMgr::OnCompleteLevel);
    world().Destroy(&live->gameObject());
    curLevel_ = nullptr;
    curLevelId_ = {};
}

void GameMgr::OnLevelTimeout() {
    UIManager::Get<UITimesUpPanel>()->Show();
    LogFailLevel();
}

void GameMgr::OnCompleteLevel() {
    Level* live = curLevel();
    if (!live) return;
    PlayerData& player = PlayerData::Ins();
    player.CompleteLevel(live->chapterId, live->levelId);
    const auto next = player.NextLevelIds(live->chapterId, live->levelId);
    player.SetPlayChapterLevel(next[0], next[1]);
    UIManager::Get<UICompleteLevelPanel>()->Show();
    LogCompleteLevel();
}

void GameMgr::StartTutorial() {}
void GameMgr::EndTutorial() {}
void GameMgr::LogStartLevel() {}
void GameMgr::LogFailLevel() {}
void GameMgr::LogCompleteLevel() {}

}  // namespace qw::game
