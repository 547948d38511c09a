/*
 * Collect credits the reward and starts the flight on fxMove, whose callbacks write interim
 * numbers into the counter's label until OnFlightEnd puts the real balance there. flying_ is
 * cleared before the object is deactivated, so OnHide does nothing after a normal end but cancels
 * the flight when the hiding comes from elsewhere.
 */
#include "game/screens/coins/collect_coin_view.hpp"

#include <string>
#include <utility>

#include "engine/core/assert.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/content/player_data.hpp"
#include "game/effects/audio_manager.hpp"
#include "game/screens/coins/blend_move_effect.hpp"
#include "game/screens/coins/text_player_coin.hpp"

namespace qw::game {

void CollectCoinView::Collect(int rewardValue, std::function<void()> onEnd) {
    QW_ASSERT(fxMove && playerCoin && playerCoin->textCoin && playerCoin->coinIcon,
              "CollectCoinView needs its flight effect and a counter with label and icon");
    if (flying_) OnFlightEnd();

    gameObject().SetActive(true);
    PlayerData& player = PlayerData::Ins();
    startValue_ = player.Coin();
    rewardValue_ = rewardValue;
    player.SetCoin(startValue_ + rewardValue);  // credited now, whatever becomes of the flight

    // The object's own flag was set above, so it can be inactive here only because of a parent.
    if (!gameObject().activeInHierarchy()) {
        // Its screen is not up: nothing can fly, the reward is in and the caller goes on.
        gameObject().SetActive(false);
        if (onEnd) onEnd();
        return;
    }
    flying_ = true;
    onEnd_ = std::move(onEnd);
    // A shown counter has already followed the credit to the new total; this takes it back so that
    // it can count up.
    SetCoinText(startValue_);
    fxMove->targetPos = playerCoin->coinIcon->transform().position();
    fxMove->num = kCoinCount;
    fxMove->Play([this] { OnFlightEnd(); }, [this](int k) { OnCoinArrived(k); });
}

void CollectCoinView::SetCoinText(int coin) {
    playerCoin->textCoin->text = std::to_string(coin);
}

void CollectCoinView::OnCoinArrived(int index) {
    // The division drops the remainder: from 200 with a reward of 25 the label steps by 2 up to
    // 220, and OnFlightEnd then writes 225.
    SetCoinText(startValue_ + (rewardValue_ / kCoinCount) * (index + 1));
    if (clipCoin && AudioManager::ins) AudioManager::ins->PlaySound(clipCoin);
}

void CollectCoinView::OnFlightEnd() {
    flying_ = false;
    fxMove->Stop();
    SetCoinText(PlayerData::Ins().Coin());
    // Moved out before it is called, since the callback may start another Collect that sets onEnd_
    // again.
    auto onEnd = std::move(onEnd_);
    onEnd_ = nullptr;
    gameObject().SetActive(false);
    if (onEnd) onEnd();
}

void CollectCoinView::OnHide() {
    if (!flying_) return;
    // Cut short with the screen: the coins are in the balance already.
    flying_ = false;
    onEnd_ = nullptr;
    fxMove->Stop();
    SetCoinText(PlayerData::Ins().Coin());
    gameObject().SetActive(false);
}

}  // namespace qw::game
