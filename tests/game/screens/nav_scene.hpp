#pragma once
// The screens around a level, for the tests of the pause, quit and list screens: a real level
// (chapter 1, level 1, three differences) playing under the in-level screen, the book with the
// chapters given (their level counts), the lives keeper, the ad manager on the scripted ad
// service, and every screen the registry builds.
// Starting a level from the level list is recorded, not done.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "engine/ui/button.hpp"
#include "game/content/book_info.hpp"
#include "game/content/game_data.hpp"
#include "game/level/level_template.hpp"
#include "game/player/player_live_data.hpp"
#include "game/screens/in_level/ui_game_panel.hpp"
#include "game/screens/level_list/ui_level_list_panel.hpp"
#include "game/screens/screen_registry.hpp"
#include "game/screens/ui_manager.hpp"
#include "sdk/ads/scripted/scripted_ad_service.hpp"
#include "tests/game/ads/ad_fixture.hpp"
#include "tests/game/level/level_fixture.hpp"

namespace qw::game::test {

struct NavScene : LevelFixture {
    BookInfo* book = nullptr;
    PlayerLiveData* lives = nullptr;
    UIGamePanel* game = nullptr;
    std::vector<std::pair<int, int>> started;  // levels the level list asked to start
    std::shared_ptr<sdk::ScriptedAdService> ads =
        std::make_shared<sdk::ScriptedAdService>(world.mainThread());

    explicit NavScene(std::initializer_list<int> levelCounts = {12, 12, 8}) {
        AddAdManager(world, ads);
        GameObject* data = world.CreateObject("GameData", nullptr, false);
        book = data->AddChild("book")->AddComponent<BookInfo>();
        data->AddComponent<GameData>()->Book = book;
        int id = 0;
        for (int count : levelCounts) {
            auto* chapter = book->gameObject().AddChild("chapter")->AddComponent<ChapterInfo>();
            chapter->levelCount = count;
            chapter->title = "Chapter title " + std::to_string(++id);
        }
        data->SetActive(true);

        GameObject* livesObj = world.CreateObject("PlayerLiveData", nullptr, false);
        lives = livesObj->AddComponent<PlayerLiveData>();
        livesObj->SetActive(true);

        ScreenBuildOptions options;
        options.buildHintButton = [](GameObject& parent) { BuildHintButton(parent); };
        BuildScreens(*levelHolder, options);
        game = UIManager::Get<UIGamePanel>();
        game->level = level;
        UIManager::Get<UILevelListPanel>()->startLevel = [this](int ch, int lv) {
            started.emplace_back(ch, lv);
        };
        level->Play();
        Frame();  // the screens bind their buttons on their first frame
    }

    template <class T>
    T& Screen() {
        return *UIManager::Get<T>();
    }
    template <class T>
    bool Shown() {
        return Screen<T>().IsShown();
    }
    // A click as the player makes it: a tap on the button's centre, delivered by the event
    // system, so that only a shown, reachable button answers.
    void Click(Button* button) {
        ASSERT_NE(button, nullptr);
        Run(kDt);  // laid out
        Vec3 corners[4];
        button->gameObject().GetComponent<RectTransform>()->GetWorldCorners(corners);
        Tap({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
    }
};

}  // namespace qw::game::test
