/*
 * Shows one level's state on its list button and reports taps as an event carrying the item
 * itself, so one handler can serve many items; UpdateView can be called again to reuse the item
 * for another level.
 */
#include "game/screens/level_list/level_item_view.hpp"

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace qw::game {

void LevelItemView::OnFirstFrame() {
    if (button) button->onClick.Add(this, [this] { EventOnclick.Raise(this); });
}

void LevelItemView::UpdateView(int id, bool unlock, bool play, bool isComlete) {
    levelId = id;
    isUnlock = unlock;
    isPlay = play;
    isComplete = isComlete;
    if (textLevel) {
        textLevel->text = std::to_string(id);
        textLevel->gameObject().SetActive(unlock);
    }
    if (button) {
        // The current level wins over the lock: with play true and unlock false the background is
        // spPlayBg, though the number stays hidden.
        if (auto* image = button->gameObject().GetComponent<Image>())
            image->sprite = play ? spPlayBg : unlock ? spUnlockBg : spLockBg;
    }
    if (imagePlay) imagePlay->gameObject().SetActive(play);
    if (imageRight) imageRight->gameObject().SetActive(isComlete);
}

}  // namespace qw::game
