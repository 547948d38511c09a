/*
 * Builds a row of item slots from a sample, marks slots as found and keeps a counter text in step.
 * Init replaces the old slots, lets SlotRowLayout place the new ones and refreshes the counter.
 * AddFoud later flips one slot's state and refreshes the counter again. The found count is not
 * stored: it is read from the slots' own flags.
 */
#include "game/level/found_view.hpp"

#include <algorithm>

#include "engine/core/world.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"

namespace qw::game {

void FoundItemView::OnCreate() {
    // The backgrounds follow isFind, so a slot already marked before its creation call shows as
    // found.
    if (imageNotFindBg) imageNotFindBg->gameObject().SetActive(!isFind);
    if (imageFindBg) imageFindBg->gameObject().SetActive(isFind);
    if (imageClueBg) imageClueBg->gameObject().SetActive(false);
}

// The sprite is not used; a find only swaps the two backgrounds.
void FoundItemView::SetFound(const SpritePtr&) {
    isFind = true;
    if (imageNotFindBg) imageNotFindBg->gameObject().SetActive(false);
    if (imageFindBg) imageFindBg->gameObject().SetActive(true);
}

std::string FoundView::CounterText(int found, int total) {
    // With 2 of 5 found this gives "FOUND(2/5)".
    return "FOUND(" + std::to_string(found) + "/" + std::to_string(total) + ")";
}

void FoundView::Init(int maxCount) {
    GameObject* sample = pItem.sample.get();
    // Arrange skips inactive children, so a sample that sits in the row takes up no place there.
    if (sample) sample->SetActive(false);
    Clear();
    itemList.clear();
    GameObject* layout = pItem.home();
    for (int i = 0; layout && i < maxCount; ++i) {
        FoundItemView* item = pItem.Instantiate(*layout, false);
        itemList.push_back(item);
        item->gameObject().SetActive(true);
    }
    // Done after the loop, since the cell size and the centring depend on how many slots there
    // are.
    if (auto* row = layout ? layout->GetComponent<SlotRowLayout>() : nullptr) row->Arrange();
    RefreshCounter();
}

void FoundView::Clear() {
    for (FoundItemView* item : itemList) world().Destroy(&item->gameObject());
    itemList.clear();
}

FoundItemView* FoundView::GetClue(int clueIndex) const {
    // An index outside the row gives null, which AddFoud takes as nothing to mark.
    if (clueIndex < 0 || clueIndex >= static_cast<int>(itemList.size())) return nullptr;
    return itemList[static_cast<std::size_t>(clueIndex)];
}

void FoundView::AddFoud(int clueIndex, const SpritePtr& spClue) {
    if (FoundItemView* item = GetClue(clueIndex)) item->SetFound(spClue);
    RefreshCounter();
}

void FoundView::RefreshCounter() {
    // Counting flags means that finding the same slot twice still counts once.
    const auto found = std::count_if(itemList.begin(), itemList.end(),
                                     [](const FoundItemView* i) { return i->isFind; });
    if (textFound)
        textFound->text = CounterText(static_cast<int>(found), static_cast<int>(itemList.size()));
}

void SlotRowLayout::Arrange() {
    const auto* rt = GetComponent<RectTransform>();
    if (!rt) return;
    std::vector<RectTransform*> cells;
    for (std::size_t i = 0; i < gameObject().childCount(); ++i) {
        GameObject* c = gameObject().child(i);
        // Init arranges right after Clear, when old slots may still be children awaiting
        // destruction; counting them would squeeze and shift the new row.
        if (!c->activeSelf() || c->isDestroying()) continue;
        if (auto* crt = c->GetComponent<RectTransform>()) cells.push_back(crt);
    }
    if (cells.empty()) return;
    const float n = static_cast<float>(cells.size());
    const float wanted = n * cellSize.x + (n - 1) * spacing;
    const float width = rt->rect().w;
    // Shrinks only a row that is too wide: 5 cells of 100 with gaps of 10 want 540, so a width of
    // 270 gives 0.5, cells of 50 and gaps of 5.
    const float shrink = wanted > width && wanted > 0 ? width / wanted : 1.f;
    const float cell = cellSize.x * shrink;
    const float gap = spacing * shrink;
    const Rect r = rt->rect();
    // Centres the row and starts half a cell in from its left edge: in that example, with r.x =
    // -135, x runs -110, -55, 0, 55, 110.
    float x = r.x + r.w / 2 - (n * cell + (n - 1) * gap) / 2 + cell / 2;
    const float y = r.y + r.h / 2;
    for (RectTransform* c : cells) {
        c->transform().SetLocalPosition({x, y, 0});
        // The cell's content must shrink by the same factor as the steps, or neighbours would
        // overlap.
        c->transform().SetLocalScale({shrink, shrink, 1});
        x += cell + gap;
    }
}

}  // namespace qw::game
