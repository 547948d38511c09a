/*
 * Checks that a button's face changes between two sprites as the coin balance crosses its price,
 * and that it follows the balance only while its object is active.
 */
#include "game/screens/coins/coin_price_look.hpp"

#include <gtest/gtest.h>

#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "tests/game/screens/screen_scene.hpp"

namespace qw::game::test {
namespace {

TEST(CoinPriceLook, TheFaceFollowsWhetherTheCoinsCoverThePriceWhileShown) {
    ScreenScene s;
    // Made inactive, so that the price, the face and both sprites are set before the look first
    // comes up.
    GameObject* obj = CreateUiObject(s.ui(), "button", false);
    auto* look = obj->AddComponent<CoinPriceLook>();
    look->price = 200;
    look->face = obj->AddComponent<Image>();
    look->affordable = std::make_shared<Sprite>();
    look->unaffordable = std::make_shared<Sprite>();
    PlayerData& player = PlayerData::Ins();

    player.SetCoin(199);
    obj->SetActive(true);
    EXPECT_EQ(look->face->sprite, look->unaffordable) << "one coin short";
    player.SetCoin(200);
    EXPECT_EQ(look->face->sprite, look->affordable) << "exactly the price";
    // Spending takes the balance from 200 to 199, so the face must follow spending as well as a
    // balance that is set.
    player.SpendCoin(1);
    EXPECT_EQ(look->face->sprite, look->unaffordable);

    obj->SetActive(false);
    player.SetCoin(5000);
    EXPECT_EQ(look->face->sprite, look->unaffordable) << "hidden: not following";
    obj->SetActive(true);
    EXPECT_EQ(look->face->sprite, look->affordable) << "shown again: the balance read afresh";
}

}  // namespace
}  // namespace qw::game::test
