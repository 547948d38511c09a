/*
 * Listens to the player's coin event while shown and picks the face by comparing the balance with
 * price; a balance equal to the price is enough.
 */
#include "game/screens/coins/coin_price_look.hpp"

#include "engine/ui/image.hpp"
#include "game/content/player_data.hpp"

namespace qw::game {

void CoinPriceLook::Refresh(int coin) {
    if (face) face->sprite = coin >= price ? affordable : unaffordable;
}

void CoinPriceLook::OnShow() {
    PlayerData& player = PlayerData::Ins();
    player.EventCoin.Add(this, &CoinPriceLook::Refresh);
    Refresh(player.Coin());
}

void CoinPriceLook::OnHide() {
    PlayerData::Ins().EventCoin.Remove(this, &CoinPriceLook::Refresh);
}

}  // namespace qw::game
