#include "game/screens/chapter_list/ui_chapter_list_panel.hpp"

#include <string>

#include "engine/core/assert.hpp"
#include "engine/ui/button.hpp"
#include "game/content/game_data.hpp"
#include "game/content/player_data.hpp"
#include "game/level/level.hpp"
#include "game/screens/chapter_list/chapter_item_view.hpp"
#include "game/screens/current_level.hpp"
#include "game/screens/level_list/ui_level_list_panel.hpp"
#include "game/screens/ui_manager.hpp"

namespace qw::game {

void UIChapterListPanel::Show(bool isCanBack) {
    if (buttonBack) buttonBack->gameObject().SetActive(isCanBack);
    BasePanel::Show();
}

void UIChapterListPanel::OnCreate() {
    QW_ASSERT(pItem, "the chapter list has no card template");
    CreateItems();
}

void UIChapterListPanel::OnFirstFrame() {
    if (buttonBack) buttonBack->onClick.Add(this, &UIChapterListPanel::ButtonBackOnClick);
}

void UIChapterListPanel::OnShow() {
    UpdateItems();
}

std::vector<ChapterItemView*> UIChapterListPanel::Items() const {
    std::vector<ChapterItemView*> out;
    for (const Handle<ChapterItemView>& item : itemViewList)
        if (ChapterItemView* live = item.get()) out.push_back(live);
    return out;
}

void UIChapterListPanel::CreateItems() {
    QW_ASSERT(GameData::Ins && GameData::Ins->Book, "the chapter list is made without the book");
    if (GameObject* sample = pItem.sample.get()) sample->SetActive(false);
    itemViewList.clear();
    const auto chapters = static_cast<int>(GameData::Ins->Book->ChapterList().size());
    for (int i = 1; i <= chapters; ++i) {
        ChapterItemView* item = pItem.InstantiateInPlace(false);
        item->gameObject().SetName("chapter" + std::to_string(i));
        item->gameObject().SetActive(true);
        item->EventOnclick.Add(this, &UIChapterListPanel::ItemOnClick);
        itemViewList.emplace_back(item);
    }
}

void UIChapterListPanel::UpdateItems() {
    const int unlocked = PlayerData::Ins().UnlockChapterLevel()[0];
    int chId = 0;
    for (ChapterItemView* item : Items()) {
        ++chId;
        item->UpdateView(chId, chId <= unlocked);
    }
}

void UIChapterListPanel::ItemOnClick(ChapterItemView* itemView) {
    if (!itemView || !itemView->isUnlock || !IsShown()) return;
    // The level list first, then the chapter: a level list that comes up sets itself to the
    // play position's chapter, which must not override the choice.
    UILevelListPanel* levels = UIManager::Get<UILevelListPanel>();
    levels->Show();
    levels->SetChapter(itemView->chapterId);
    // The list is done: the level list stands in its place (when a level is played from
    // there, nothing of the chapter list may be left over it).
    Hide();
}

void UIChapterListPanel::ButtonBackOnClick() {
    if (!IsShown()) return;
    Hide();
    // A level paused under the list plays on, unless the level list still covers it.
    UILevelListPanel* levels = UIManager::Get<UILevelListPanel>();
    if (levels && levels->IsShown()) return;
    if (Level* level = CurrentLevel(); level && level->state == GameState::Pause)
        level->state = GameState::Playing;
}

}  // namespace qw::game
