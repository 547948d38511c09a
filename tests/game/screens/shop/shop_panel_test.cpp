// The shop in the main scene: 50 coins for each rewarded ad watched from it, credited at once
// and flown into its counter.
#include "game/screens/shop/ui_shop_panel.hpp"

#include <gtest/gtest.h>

#include "engine/ui/text.hpp"
#include "game/screens/coins/collect_coin_view.hpp"
#include "game/screens/coins/text_player_coin.hpp"
#include "tests/game/app/main_scene_fixture.hpp"

namespace qw::game::test {
namespace {

struct Shop : MainScene {
    UIShopPanel* shop = nullptr;

    explicit Shop(int coins) {
        PlayerData::Ins().SetCoin(coins);
        Started();
        shop = &Screen<UIShopPanel>();
        shop->Show();
        Run(0.5f);
    }
    std::string counter() const { return shop->colloctCoinView->playerCoin->textCoin->text; }
};

TEST(ShopPanel, EachAdWatchedAddsFiftyCoinsThatFlyIntoTheCounter) {
    Shop s(120);
    s.Tap(s.shop->buttonAd, 2);  // twice in one frame: one ad, one reward
    s.RunUntil([&] { return PlayerData::Ins().Coin() != 120; });
    EXPECT_EQ(PlayerData::Ins().Coin(), 170) << "credited when the ad has earned it";
    EXPECT_EQ(std::get<int>(s.store.saved().at("Coin")), 170) << "and saved before the flight";
    EXPECT_TRUE(s.shop->colloctCoinView->IsFlying());
    EXPECT_EQ(s.counter(), "120");
    s.Run(2);
    EXPECT_EQ(s.counter(), "170");
    EXPECT_EQ(s.ads->ShowCount(sdk::AdFormat::Rewarded), 1);

    s.Run(1.5f);  // the unit has loaded again: as often as the player likes
    s.Tap(s.shop->buttonAd);
    s.Run(3);
    EXPECT_EQ(PlayerData::Ins().Coin(), 220);
    EXPECT_EQ(s.counter(), "220");
}

TEST(ShopPanel, ClosingTheShopMidFlightKeepsTheCoins) {
    Shop s(0);
    s.Tap(s.shop->buttonAd);
    s.RunUntil([&] { return s.shop->colloctCoinView->IsFlying(); });
    s.Run(0.3f);
    s.Tap(s.shop->buttonClose);
    EXPECT_FALSE(s.shop->IsShown());
    s.Run(2);
    EXPECT_EQ(PlayerData::Ins().Coin(), 50);
    s.shop->Show();
    EXPECT_EQ(s.counter(), "50");
}

TEST(ShopPanel, AnAdForAnotherScreenOrClosedEarlyAddsNothing) {
    Shop s(10);
    s.ads->showEnding = sdk::ScriptedAdService::ShowEnding::CloseEarly;
    s.Tap(s.shop->buttonAd);
    s.Run(3);
    EXPECT_EQ(PlayerData::Ins().Coin(), 10);
    s.ads->showEnding = sdk::ScriptedAdService::ShowEnding::RewardThenClose;
    const AdToken other;
    s.reward().Show(&other);
    s.Run(3);
    EXPECT_EQ(PlayerData::Ins().Coin(), 10);
}

}  // namespace
}  // namespace qw::game::test
