#pragma once
// A main-scene stand-in for game tests: a world with the content holder and a book of
// chapters with the given level counts, a fresh player record on a memory store.
#include <initializer_list>

#include "engine/core/world.hpp"
#include "engine/store/memory_pref_store.hpp"
#include "engine/store/prefs.hpp"
#include "game/content/book_info.hpp"
#include "game/content/game_data.hpp"
#include "game/content/player_data.hpp"

namespace qw::game::test {

struct BookFixture {
    MemoryPrefStore store;
    ScopedPrefs prefs{store};
    World world;
    GameData* data = nullptr;
    BookInfo* book = nullptr;

    explicit BookFixture(std::initializer_list<int> levelCounts = {12, 12, 12}) {
        PlayerData::ResetInstance();
        GameObject* root = world.CreateObject("GameData", nullptr, false);
        data = root->AddComponent<GameData>();
        GameObject* bookObj = root->AddChild("book");
        book = bookObj->AddComponent<BookInfo>();
        data->Book = book;
        for (int count : levelCounts) {
            auto* c = bookObj->AddChild("chapter")->AddComponent<ChapterInfo>();
            c->levelCount = count;
            c->id = 99;  // whatever the scene says, the position decides
        }
        root->SetActive(true);
    }
    ~BookFixture() { PlayerData::ResetInstance(); }
    PlayerData& player() { return PlayerData::Ins(); }
};

}  // namespace qw::game::test
