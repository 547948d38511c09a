#include "game/app/game_mgr.hpp"

#include <array>
#include <string>

#include "engine/assets/picture_preloader.hpp"
#include "engine/core/assert.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "game/ads/ad_item_interstitial.hpp"
#include "game/ads/ad_manager.hpp"
#include "game/ads/ad_reward.hpp"
#include "game/analytics/event_catalogue.hpp"
#include "game/content/player_data.hpp"
#include "game/level/level.hpp"
#include "game/screens/cloud/ui_cloud_panel.hpp"
#include "game/screens/comic/ui_comic_panel.hpp"
#include "game/screens/complete_level/ui_complete_level_panel.hpp"
#include "game/screens/in_level/ui_game_panel.hpp"
#include "game/screens/level_error/ui_level_error_panel.hpp"
#include "game/screens/level_list/ui_level_list_panel.hpp"
#include "game/screens/times_up/ui_times_up_panel.hpp"
#include "game/screens/ui_manager.hpp"
#include "game/tutorial/tutorial_level1.hpp"

namespace qw::game {

namespace {

// The one screen of type T in the main scene.
template <class T>
T& Screen(const char* what) {
    T* screen = UIManager::Get<T>();
    QW_ASSERT(screen, std::string("the main scene has no ") + what);
    return *screen;
}

UIGamePanel& GameScreen() {
    return Screen<UIGamePanel>("in-level screen (UIGamePanel)");
}
UIComicPanel& ComicScreen() {
    return Screen<UIComicPanel>("comic screen (UIComicPanel)");
}

// The pictures of the level about to be loaded, decoded while the clouds and the comic run.
constexpr const char* kLevelPictures = "level pictures";

}  // namespace

GameMgr* GameMgr::ins = nullptr;

Level* GameMgr::curLevel() const {
    return curLevel_.get();
}

void GameMgr::OnCreate() {
    ins = this;
}

void GameMgr::OnDestroy() {
    if (ins == this) ins = nullptr;
}

void GameMgr::OnFirstFrame() {
    GameScreen().Hide();
    PlayerData& player = PlayerData::Ins();
    // A solved book opens on its end rather than on its last level played again.
    if (player.IsBookComplete() &&
        player.IsLastLevel(player.PlayChapterId(), player.PlayLevelId())) {
        ShowBookEnd();
        return;
    }
    StartLevel();
}

void GameMgr::StartNextLevel() {
    const Level* won = curLevel();
    if (won && PlayerData::Ins().IsLastLevel(won->chapterId, won->levelId)) {
        ShowBookEnd();
        return;
    }
    StartLevel();
}

void GameMgr::ShowBookEnd() {
    GameScreen().Hide();
    Screen<UILevelListPanel>("level list (UILevelListPanel)").Show();
}

void GameMgr::StartLevel() {
    PlayerData& player = PlayerData::Ins();
    const int chId = player.PlayChapterId();
    const int lvId = player.PlayLevelId();
    ComicScreen().ReadyComic(chId, lvId);
    PicturePreloader::Of(world()).PreloadTemplatePictures(
        kLevelPictures, Level::ContentPath(testChapterId != 0 ? testChapterId : chId,
                                           testLevelId != 0 ? testLevelId : lvId));
    // The callbacks are bound to the manager: they do nothing once it is gone.
    Screen<UICloudPanel>("cloud transition (UICloudPanel)").Show(this, [this] {
        ComicScreen().ShowComic(this, [this] {
            if (!LoadLevel()) return;
            GameScreen().Show();
            curLevel()->Play();
        });
    });
}

void GameMgr::StartLevel(int chapterId, int levelId) {
    PlayerData::Ins().SetPlayChapterLevel(chapterId, levelId);
    StartLevel();
}

void GameMgr::Replay() {
    if (LoadLevel()) curLevel()->Play();
}

bool GameMgr::LoadLevel() {
    UnloadLevel();
    PlayerData& player = PlayerData::Ins();
    const int chapter = testChapterId != 0 ? testChapterId : player.PlayChapterId();
    const int level = testLevelId != 0 ? testLevelId : player.PlayLevelId();
    GameObject* sample = pLevelSample.get();
    if (sample) sample->SetActive(false);
    GameObject* parent = sample && sample->parent() ? sample->parent() : &gameObject();
    QW_ASSERT(pLevel, "the game manager has no level template (pLevel)");
    GameObject* copy = pLevel.Instantiate(*parent, false);
    Level* live = copy->GetComponent<Level>();
    QW_ASSERT(live, "the level template '" + pLevel.name() + "' makes no Level");
    curLevel_ = live;
    const bool loaded = live->Load(chapter, level);
    // The level holds its pictures now (or will never need them).
    PicturePreloader::Of(world()).Release(kLevelPictures);
    if (!loaded) {
        // Nothing of the level stays behind the screen that says so.
        curLevel_ = {};
        world().Destroy(copy);
        ShowUnplayable(chapter, level);
        return false;
    }
    copy->SetActive(true);
    live->EventTimeout.Add(this, &GameMgr::OnLevelTimeout);
    live->EventCompleteLevel.Add(this, &GameMgr::OnCompleteLevel);
    PreloadAds();
    GameScreen().level = live;
    StartTutorial();
    LogStartLevel();
    return true;
}

void GameMgr::ShowUnplayable(int chapterId, int levelId) {
    GameScreen().Hide();
    // The way on is the next level; after the book's last level, its first. (A level list
    // would be the other way on.)
    std::array<int, 2> next = PlayerData::Ins().NextLevelIds(chapterId, levelId);
    const bool last = next == std::array<int, 2>{chapterId, levelId};
    if (last) next = {1, 1};
    Screen<UILevelErrorPanel>("unplayable-level screen (UILevelErrorPanel)")
        .ShowFor(chapterId, levelId, last ? "FIRST LEVEL" : "NEXT LEVEL", this,
                 [this, next] { StartLevel(next[0], next[1]); });
}

void GameMgr::PreloadAds() {
    // A unit that is loading or loaded already is left alone; one asked before the ad service
    // is up loads when it is.
    AdReward* reward = AdManager::GetReward(AdManager::RewardId);
    AdItemInterstitial* interstitial = AdManager::GetInterstitial(AdManager::InterstitialId);
    QW_ASSERT(reward && interstitial, "the game manager found no ad units to pre-load");
    reward->Load();
    interstitial->Load();
}

void GameMgr::UnloadLevel() {
    Level* live = curLevel();
    if (!live) return;
    EndTutorial();
    live->EventTimeout.Remove(this, &GameMgr::OnLevelTimeout);
    live->EventCompleteLevel.Remove(this, &GameMgr::OnCompleteLevel);
    world().Destroy(&live->gameObject());
    curLevel_ = {};
    GameScreen().level = {};
}

void GameMgr::OnLevelTimeout() {
    Screen<UITimesUpPanel>("time's-up screen (UITimesUpPanel)").Show();
    LogFailLevel();
}

void GameMgr::OnCompleteLevel() {
    Level* live = curLevel();
    if (!live) return;
    PlayerData& player = PlayerData::Ins();
    player.CompleteLevel(live->chapterId, live->levelId);
    const auto next = player.NextLevelIds(live->chapterId, live->levelId);
    player.SetPlayChapterLevel(next[0], next[1]);
    UIComicPanel::PreloadComic(world(), next[0], next[1]);
    Screen<UICompleteLevelPanel>("level-complete screen (UICompleteLevelPanel)").Show();
    LogCompleteLevel();
}

namespace {

// The in-level screen's tutorial when level is the guided first level, else nullptr.
TutorialLevel1* TutorialFor(const Level* level) {
    if (!level || level->chapterId != 1 || level->levelId != 1) return nullptr;
    return GameScreen().tutorial;
}

}  // namespace

void GameMgr::StartTutorial() {
    if (TutorialLevel1* tutorial = TutorialFor(curLevel())) tutorial->StartTutorial(*curLevel());
}

void GameMgr::EndTutorial() {
    if (TutorialLevel1* tutorial = TutorialFor(curLevel())) tutorial->EndTutorial();
}

// The three reports name the current level: the one just loaded, failed or completed.
void GameMgr::LogStartLevel() {
    if (const Level* live = curLevel()) ReportLevelStart(world(), live->chapterId, live->levelId);
}

void GameMgr::LogFailLevel() {
    if (const Level* live = curLevel()) ReportLevelFail(world(), live->chapterId, live->levelId);
}

void GameMgr::LogCompleteLevel() {
    if (const Level* live = curLevel())
        ReportLevelComplete(world(), live->chapterId, live->levelId);
}

}  // namespace qw::game
