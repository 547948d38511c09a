/*
 * Keeps a label at the player's balance by listening to the coin event from OnShow to OnHide;
 * changes missed while hidden are caught up by the direct read in OnShow.
 */
#include "game/screens/coins/text_player_coin.hpp"

#include <string>

#include "engine/core/assert.hpp"
#include "engine/ui/text.hpp"
#include "game/content/player_data.hpp"

namespace qw::game {

void TextPlayerCoin::SetCoin(int coin) {
    QW_ASSERT(textCoin, "TextPlayerCoin has no textCoin label");
    textCoin->text = std::to_string(coin);
}

void TextPlayerCoin::OnShow() {
    PlayerData& player = PlayerData::Ins();
    player.EventCoin.Add(this, &TextPlayerCoin::SetCoin);
    SetCoin(player.Coin());
}

void TextPlayerCoin::OnHide() {
    PlayerData::Ins().EventCoin.Remove(this, &TextPlayerCoin::SetCoin);
}

}  // namespace qw::game
