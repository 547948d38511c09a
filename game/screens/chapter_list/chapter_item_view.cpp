/*
 * Fills a chapter card from its number and lock state and forwards clicks. Each widget pointer is
 * checked before use, so a layout may leave parts out.
 */
#include "game/screens/chapter_list/chapter_item_view.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/content/game_data.hpp"
#include "game/widgets/widgets.hpp"

namespace qw::game {

std::string ChapterItemView::PreviewPath(int chId) {
    return "book/chapter_preview/chapter" + std::to_string(chId);
}

void ChapterItemView::OnFirstFrame() {
    // The lambda adds the card itself to the event, so one handler can serve all cards and tell
    // them apart.
    if (button) button->onClick.Add(this, [this] { EventOnclick.Raise(this); });
}

void ChapterItemView::UpdateView(int chId, bool unlock) {
    chapterId = chId;
    isUnlock = unlock;
    if (textTitle) textTitle->text = "CHAPTER " + std::to_string(chId);
    // chId must be a chapter of the book, since the result is dereferenced without a check.
    if (textName && GameData::Ins && GameData::Ins->Book)
        textName->text = GameData::Ins->Book->GetChapterById(chId)->title;
    if (goLock) goLock->SetActive(!unlock);
    if (goUnlock) goUnlock->SetActive(unlock);
    // A missing preview leaves the picture empty (the resources report the file).
    if (imagePreview) imagePreview->sprite = Art(gameObject(), PreviewPath(chId));
}

}  // namespace qw::game
