/*
 * Keeps a lives label and a time label in step with the lives keeper: the number changes on its
 * event, the time is rewritten every update.
 */
#include "game/screens/lives/player_live_text_view.hpp"

#include <string>

#include "engine/core/assert.hpp"
#include "engine/ui/text.hpp"
#include "game/player/player_live_data.hpp"

namespace qw::game {

void PlayerLiveTextView::OnFirstFrame() {
    QW_ASSERT(PlayerLiveData::ins, "a lives counter is shown before the lives keeper exists");
    liveData = PlayerLiveData::ins;
    PlayerLiveData::ins->EventLive.Add(this, &PlayerLiveTextView::OnLiveChange);
    // The event only tells of later changes, so the present number is written once by hand.
    OnLiveChange();
}

void PlayerLiveTextView::OnLiveChange() {
    PlayerLiveData* lives = liveData.get();
    if (textLive && lives) textLive->text = std::to_string(lives->live);
}

void PlayerLiveTextView::OnUpdate() {
    PlayerLiveData* lives = liveData.get();
    if (textTime && lives) textTime->text = lives->IsFull() ? "full" : lives->NextAddTimeText();
}

}  // namespace qw::game
