/*
 * Shows one chapter at a time and starts its levels. Each showing goes through SetChapter, which
 * sets the arrows and titles, throws away the old level buttons, makes new ones, marks them from
 * the player's progress and starts the slide. The shared state is chapterId, which the item steps
 * read, and itemViewList, which they fill and empty. The play button and a tapped unlocked item
 * both end in PlayLevel, where the lives are checked before the game panel takes over.
 */
#include "game/screens/level_list/ui_level_list_panel.hpp"

#include <algorithm>
#include <string>

#include "engine/core/assert.hpp"
#include "engine/core/world.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/content/game_data.hpp"
#include "game/content/player_data.hpp"
#include "game/player/player_live_data.hpp"
#include "game/screens/chapter_list/ui_chapter_list_panel.hpp"
#include "game/screens/in_level/ui_game_panel.hpp"
#include "game/screens/level_list/level_item_view.hpp"
#include "game/screens/lives/ui_live_reward_panel.hpp"
#include "game/screens/shop/ui_shop_panel.hpp"
#include "game/screens/ui_manager.hpp"

namespace qw::game {

namespace {

BookInfo& Book() {
    QW_ASSERT(GameData::Ins && GameData::Ins->Book, "the level list is used without the book");
    return *GameData::Ins->Book;
}

}  // namespace

// Wires the buttons once, at creation. The chapters button is the only one of them that may be
// absent, so it alone is tested instead of asserted.
void UILevelListPanel::OnCreate() {
    QW_ASSERT(buttonPre && butonNext && buttonPlay && buttonCoin && buttonLive && textChapter &&
                  textPlayLevel && scroolView && pItem,
              "the level list lacks a button, a label, its moving part or its item template");
    buttonPre->onClick.Add(this, &UILevelListPanel::OnPreChapter);
    butonNext->onClick.Add(this, &UILevelListPanel::OnNextCahpter);
    buttonPlay->onClick.Add(this, &UILevelListPanel::OnButonPlay);
    buttonCoin->onClick.Add(this, &UILevelListPanel::ButtonCoinOnClick);
    buttonLive->onClick.Add(this, &UILevelListPanel::ButtonLiveOnClick);
    if (buttonChapters) buttonChapters->onClick.Add(this, &UILevelListPanel::ButtonChaptersOnClick);
}

void UILevelListPanel::OnShow() {
    SetChapter(PlayerData::Ins().PlayChapterId());
}

int UILevelListPanel::ChapterCount() const {
    return static_cast<int>(Book().ChapterList().size());
}

// Handles whose item is already gone are left out, so callers get live pointers only. The pointers
// last until the next SetChapter, which destroys the items.
std::vector<LevelItemView*> UILevelListPanel::Items() const {
    std::vector<LevelItemView*> out;
    for (const Handle<LevelItemView>& item : itemViewList)
        if (LevelItemView* live = item.get()) out.push_back(live);
    return out;
}

// Expects an id from 1 to ChapterCount(), since the book is asked for that chapter. With three
// chapters, 1 shows only the next arrow, 2 both and 3 only the previous one.
void UILevelListPanel::SetChapter(int chId) {
    const int count = ChapterCount();
    buttonPre->gameObject().SetActive(false);
    butonNext->gameObject().SetActive(false);
    if (chId > 1) buttonPre->gameObject().SetActive(true);
    if (chId < count) butonNext->gameObject().SetActive(true);

    // The old id is kept for the slide's direction. The new one must be stored before the items
    // are rebuilt, because CreateItems and UpdateItems read chapterId.
    const int from = chapterId;
    chapterId = chId;
    textChapter->text = "CHAPTER " + std::to_string(chId);
    if (textChapterName) textChapterName->text = Book().GetChapterById(chId)->title;

    ClearItems();
    CreateItems();
    UpdateItems();
    PlayChangeChapterAni(from, chId);
}

void UILevelListPanel::ClearItems() {
    for (const Handle<LevelItemView>& item : itemViewList)
        if (LevelItemView* live = item.get()) world().Destroy(&live->gameObject());
    itemViewList.clear();
}

void UILevelListPanel::CreateItems() {
    // The template is hidden so that it does not appear as an extra level; the copies are switched
    // on one by one below.
    if (GameObject* sample = pItem.sample.get()) sample->SetActive(false);
    const int levels = Book().GetChapterById(chapterId)->levelCount;
    for (int i = 1; i <= levels; ++i) {
        LevelItemView* item = pItem.InstantiateInPlace(false);
        item->gameObject().SetName("level" + std::to_string(i));
        item->gameObject().SetActive(true);
        item->EventOnclick.Add(this, &UILevelListPanel::ItemOnClick);
        itemViewList.emplace_back(item);
    }
}

void UILevelListPanel::UpdateItems() {
    PlayerData& player = PlayerData::Ins();
    const int pc = player.PlayChapterId(), pl = player.PlayLevelId();
    const int cc = player.CompleteChapterId(), cl = player.CompleteLevelId();
    // Progress is compared as (chapter, level) pairs. If the unlock position is chapter 3, level
    // 4, all of chapter 2 is open, levels 1 to 4 of chapter 3 are, and nothing in chapter 4 is.
    const auto [uc, ul] = player.UnlockChapterLevel();
    textPlayLevel->text = "PLAY " + std::to_string(pl);

    const int ch = chapterId;
    int solved = 0;
    int levelId = 0;
    for (LevelItemView* item : Items()) {
        // Level ids are counted from the item order, so the list must stay in the order
        // CreateItems filled it.
        ++levelId;
        const bool isUnlock = ch < uc || (ch == uc && levelId <= ul);
        const bool isComplete = ch < cc || (ch == cc && levelId <= cl);
        const bool isPlay = ch == pc && levelId == pl;
        item->UpdateView(levelId, isUnlock, isPlay, isComplete);
        solved += isComplete ? 1 : 0;
    }
    if (textProgress)
        textProgress->text =
            "SOLVED " + std::to_string(solved) + " / " + std::to_string(itemViewList.size());
    if (goBookEnd) goBookEnd->SetActive(player.IsBookComplete());
}

void UILevelListPanel::PlayChangeChapterAni(int from, int to) {
    // The running slide is stopped first, or two tweens would move the same x during quick chapter
    // changes.
    slide_.Kill();
    Transform& t = scroolView->transform();
    Vec3 p = t.localPosition();
    // Going from chapter 2 to 3 starts at x = 400 and moves left into place; 3 to 2 starts at
    // -400. Showing the same chapter again also starts at -400.
    p.x = from < to ? kSlideFrom : -kSlideFrom;
    t.SetLocalPosition(p);
    slide_ = DOLocalMoveX(t, 0, kSlideSeconds).SetEase(Ease::OutBack);
}

void UILevelListPanel::OnPreChapter() {
    // The clamp keeps the id at 1 or above, whatever the arrow's state; OnNextCahpter does the
    // same at the last chapter.
    SetChapter(std::max(chapterId - 1, 1));
}

void UILevelListPanel::OnNextCahpter() {
    SetChapter(std::min(chapterId + 1, ChapterCount()));
}

void UILevelListPanel::OnButonPlay() {
    PlayerData& player = PlayerData::Ins();
    PlayLevel(player.PlayChapterId(), player.PlayLevelId());
}

void UILevelListPanel::ItemOnClick(LevelItemView* itemView) {
    // Locked items still receive taps and are ignored here. The item's own levelId is joined with
    // the chapter on show, not with the play position.
    if (itemView && itemView->isUnlock) PlayLevel(chapterId, itemView->levelId);
}

void UILevelListPanel::ButtonCoinOnClick() {
    UIManager::Get<UIShopPanel>()->Show();
}

void UILevelListPanel::ButtonLiveOnClick() {
    UIManager::Get<UILiveRewardPanel>()->Show();
}

void UILevelListPanel::ButtonChaptersOnClick() {
    UIManager::Get<UIChapterListPanel>()->Show(true);
}

void UILevelListPanel::PlayLevel(int chId, int lvId) {
    if (!IsShown()) return;  // a second tap in the frame that started a level
    QW_ASSERT(PlayerLiveData::ins, "the level list is used without the lives keeper");
    // Only checks that a life is left and takes none itself. Without one the list stays up and the
    // refill screen is shown.
    if (PlayerLiveData::ins->live <= 0) {
        UIManager::Get<UILiveRewardPanel>()->Show();
        return;
    }
    QW_ASSERT(startLevel, "the level list cannot start levels (startLevel is not wired)");
    startLevel(chId, lvId);
    Hide();
    UIManager::Get<UIGamePanel>()->Show();
}

}  // namespace qw::game
