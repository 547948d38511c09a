#include "game/screens/coins/coin_price_look.hpp"

#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/content/player_data.hpp"

namespace qw::game {

void CoinPriceLook::Refresh(int coin) {
    const bool covered = coin >= price;
    if (face) face->sprite = covered ? affordable : unaffordable;
    if (priceLabel) priceLabel->color = covered ? priceColour : shortColour;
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
