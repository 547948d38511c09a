// The time's-up screen in the main scene: one more minute for 200 coins, or giving up, which
// costs a life on the lives-lost screen.
#include "game/screens/times_up/ui_times_up_panel.hpp"

#include <gtest/gtest.h>

#include "game/player/player_live_data.hpp"
#include "game/screens/lives/ui_live_lost_panel.hpp"
#include "tests/game/app/main_scene_fixture.hpp"

namespace qw::game::test {
namespace {

struct TimesUp : MainScene {
    Level* level = nullptr;
    UITimesUpPanel* panel = nullptr;

    // The coins are set before the level starts. The level is then driven to its timeout, so each
    // test begins with the clock stopped and the panel up.
    explicit TimesUp(int coins) {
        PlayerData::Ins().SetCoin(coins);
        level = Started();
        RunOutOfTime(*level);
        panel = &Screen<UITimesUpPanel>();
    }
};

TEST(TimesUpPanel, TheCoinButtonBuysAMinuteWithExactlyItsPriceOnce) {
    struct Case {
        const char* name;
        int coins;
        // Touches landing on the button in the same frame. With 400 coins a second purchase would
        // be affordable, so the 200 left show that only the first touch paid.
        int fingers;
        int coinsAfter;
        bool resumed;
    };
    const Case cases[] = {
        {"exactly the price", 200, 1, 0, true},
        {"tapped twice in one frame: paid once", 400, 2, 200, true},
        {"one coin short: nothing happens", 199, 1, 199, false},
        {"one coin short, tapped twice", 199, 2, 199, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TimesUp s(c.coins);
        ASSERT_TRUE(s.panel->IsShown());
        s.Tap(s.panel->buttonCoin, c.fingers);
        EXPECT_EQ(PlayerData::Ins().Coin(), c.coinsAfter);
        EXPECT_EQ(s.panel->IsShown(), !c.resumed);
        EXPECT_EQ(s.level->state, c.resumed ? GameState::Playing : GameState::Stop);
        if (c.resumed) {
            // The clock runs again during the frames of the tap itself, so up to two steps may
            // already be gone from the 60 s.
            EXPECT_NEAR(s.level->RemainingTime(), 60, 2 * kDt) << "60 s back, running";
        } else {
            EXPECT_FLOAT_EQ(s.level->playTime, Level::PlayTimeMax);
        }
        EXPECT_EQ(PlayerLiveData::ins->live, 5) << "buying time costs no life";
    }
}

TEST(TimesUpPanel, ComesBackAtTheNextTimeoutAndSellsAgain) {
    TimesUp s(400);
    s.Tap(s.panel->buttonCoin);
    // One second longer than the minute bought, so the level times out again. The two purchases
    // use up the 400 coins.
    s.Run(61);
    EXPECT_EQ(s.level->state, GameState::Stop);
    EXPECT_TRUE(s.panel->IsShown());
    s.Tap(s.panel->buttonCoin);
    EXPECT_EQ(PlayerData::Ins().Coin(), 0);
    EXPECT_EQ(s.level->state, GameState::Playing);
}

TEST(TimesUpPanel, GivingUpCostsOneLifeOnTheLivesLostScreen) {
    // Two touches in one frame must still cost a single life, 5 to 4.
    for (int fingers : {1, 2}) {
        SCOPED_TRACE(fingers);
        TimesUp s(200);
        s.Run(3);
        EXPECT_EQ(PlayerLiveData::ins->live, 5) << "no life goes while the screen is merely up";
        s.Tap(s.panel->buttonClose, fingers);
        EXPECT_FALSE(s.panel->IsShown());
        EXPECT_TRUE(s.Shown<UILiveLostPanel>());
        EXPECT_EQ(PlayerLiveData::ins->live, 4);
        EXPECT_EQ(PlayerData::Ins().Coin(), 200);
    }
}

TEST(TimesUpPanel, AnAdWatchedToItsRewardBuysTheMinute) {
    // Without coins, the minute can come only from the ad.
    TimesUp s(0);
    s.Tap(s.panel->buttonAd, 2);  // twice in one frame: one ad
    s.Run(1);
    EXPECT_EQ(s.ads->ShowCount(sdk::AdFormat::Rewarded), 1);
    EXPECT_FALSE(s.panel->IsShown());
    EXPECT_EQ(s.level->state, GameState::Playing);
    // The clock restarts somewhere within the second just run, so between 59 and 60 s remain; the
    // tolerance covers that second and a little more.
    EXPECT_NEAR(s.level->RemainingTime(), 60, 1.1);
    EXPECT_EQ(PlayerData::Ins().Coin(), 0) << "the ad costs no coins";
}

TEST(TimesUpPanel, AnAdThatEndsWithoutItsRewardOrForAnotherScreenGivesNothing) {
    for (auto ending : {sdk::ScriptedAdService::ShowEnding::CloseEarly,
                        sdk::ScriptedAdService::ShowEnding::FailToShow}) {
        TimesUp s(0);
        // Set before the tap, because the tap is what starts the ad.
        s.ads->showEnding = ending;
        s.Tap(s.panel->buttonAd);
        s.Run(3);
        EXPECT_TRUE(s.panel->IsShown());
        EXPECT_EQ(s.level->state, GameState::Stop);
    }
    TimesUp s(0);
    // The token's address tells whose showing it is. This ad keeps the scripted service's default
    // ending, which does pay a reward in the test above, so the token alone must keep the panel
    // from taking it.
    const AdToken shop;
    s.reward().Load();
    // Gives the load time to finish before the ad is shown.
    s.Run(0.5f);
    s.reward().Show(&shop);  // another offer's showing of the one rewarded unit
    s.Run(1);
    EXPECT_TRUE(s.panel->IsShown());
    EXPECT_EQ(s.level->state, GameState::Stop);
}

}  // namespace
}  // namespace qw::game::test
