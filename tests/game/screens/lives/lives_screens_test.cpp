// The lives screens in the main scene: the life taken as the lives-lost screen comes up, its
// number animation, replay, the refill offers and the counters that follow the lives.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/animation/animator.hpp"
#include "engine/ui/text.hpp"
#include "game/player/player_live_data.hpp"
#include "game/screens/in_level/ui_game_panel.hpp"
#include "game/screens/level_list/ui_level_list_panel.hpp"
#include "game/screens/lives/live_lost_ani.hpp"
#include "game/screens/lives/player_live_text_view.hpp"
#include "game/screens/lives/ui_live_lost_panel.hpp"
#include "game/screens/lives/ui_live_reward_panel.hpp"
#include "game/screens/times_up/ui_times_up_panel.hpp"
#include "tests/game/app/main_scene_fixture.hpp"

namespace qw::game::test {
namespace {

// A player with `lives` lives and `coins` coins, in a level whose clock has run out.
struct Lives : MainScene {
    // This plain pointer isn't cleared when the level is replaced. A test that reloads the level
    // takes a Handle first and asks the game manager for the new one.
    Level* level = nullptr;

    // The refill period started just now, so that nothing grows back unless the test says so.
    Lives(int lives, int coins)
        : MainScene([lives](MemoryPrefStore& s) {
              // The lives go into the store through the base constructor, because this
              // constructor's own body runs only when the scene already stands.
              s.SetInt("Live", lives);
              s.SetString("LiveAddStartTime", std::to_string(FakeClock().NowTicks()));
          }) {
        PlayerData::Ins().SetCoin(coins);
        level = Started();
        // GiveUp taps the screen that comes up when the time is over, so the clock has to run out
        // here first.
        RunOutOfTime(*level);
    }
    PlayerLiveData& keeper() { return *PlayerLiveData::ins; }
    UILiveLostPanel& lost() { return Screen<UILiveLostPanel>(); }
    UILiveRewardPanel& refill() { return Screen<UILiveRewardPanel>(); }
    LiveLostAni& ani() { return *lost().liveLostAni; }
    // Closing this screen brings up the lives-lost screen, which takes a life. A test that starts
    // with 5 lives therefore goes on with 4.
    void GiveUp() { Tap(Screen<UITimesUpPanel>().buttonClose); }
    std::string LostCounterTime() {
        // The search starts at the lives-lost screen, so the text is from its own counter and not
        // from another screen's.
        return lost().gameObject().GetComponentInChildren<PlayerLiveTextView>()->textTime->text;
    }
};

TEST(LiveLostPanel, TakesTheLifeAsItComesUpAndPlaysTheNumberAfterItsOpening) {
    struct Case {
        int lives;
        const char* oldText;
        const char* newText;
        int after;
    };
    // The old text is the new number plus one and not the count before the loss. That shows at 0
    // lives: the count stays 0, yet the animation still goes from 1 to 0.
    for (const Case c : {Case{3, "3", "2", 2}, Case{1, "1", "0", 0}, Case{0, "1", "0", 0}}) {
        SCOPED_TRACE(c.lives);
        Lives s(c.lives, 200);
        s.GiveUp();
        EXPECT_TRUE(s.lost().IsShown());
        EXPECT_EQ(s.keeper().live, c.after);
        // The fallback of -1 matches none of the expected counts, so a missing entry fails as
        // well.
        EXPECT_EQ(s.store.GetInt("Live", -1), c.after) << "stored";
        EXPECT_EQ(s.ani().textLiveOld->text, c.oldText);
        EXPECT_EQ(s.ani().textLiveNew->text, c.newText);
        EXPECT_FALSE(s.ani().animtorLiveText->enabled()) << "waits for the opening";
        s.Run(0.5f);
        EXPECT_TRUE(s.ani().animtorLiveText->enabled());
        EXPECT_EQ(s.keeper().live, c.after) << "one give-up, one life";
    }
}

TEST(LiveLostAni, TheNumberChangeIsSwitchedOnAtMostOncePerSetLive) {
    Lives s(5, 200);
    s.GiveUp();
    s.Run(0.5f);
    LiveLostAni& ani = s.ani();
    Animator* numbers = ani.animtorLiveText;
    // Switched off by hand, so that a second start can be told from the one that has already
    // happened.
    numbers->SetEnabled(false);
    ani.OnAniEnd();  // a second end of the opening without a new number
    EXPECT_FALSE(numbers->enabled());
    // A new number arms the change again, and the old text follows from it: 2 + 1 = 3, whatever
    // the keeper holds.
    ani.SetLive(2);
    EXPECT_EQ(ani.textLiveOld->text, "3");
    ani.OnAniEnd();
    EXPECT_TRUE(numbers->enabled());
}

TEST(LiveLostPanel, ReplayReloadsTheLevelWithAFullClock) {
    Lives s(5, 200);
    s.GiveUp();
    // The Handle reads false once its level is destroyed, which the plain pointer in s.level can't
    // tell.
    const Handle<Level> old = s.level;
    s.Run(0.5f);
    // Two fingers hit the button in the same frame, and the level must still be replayed without a
    // further life lost: 5 - 1 = 4 from the give-up alone.
    s.Tap(s.lost().buttonReplay, 2);
    EXPECT_FALSE(s.lost().IsShown());
    EXPECT_TRUE(s.Shown<UIGamePanel>());
    Level* fresh = GameMgr::ins->curLevel();
    ASSERT_NE(fresh, nullptr);
    EXPECT_FALSE(old) << "a fresh copy of the level";
    EXPECT_EQ(fresh->state, GameState::Playing);
    // The clock already runs in the fresh level, so a little time is allowed for the frames of the
    // tap.
    EXPECT_LT(fresh->playTime, 0.1f);
    EXPECT_EQ(s.keeper().live, 4) << "the replay itself costs nothing";
}

TEST(LiveLostPanel, WithoutALifeReplayLeavesForTheListWithTheRefillOverIt) {
    // The give-up takes the one life there is, so the replay button is tapped with none left.
    Lives s(1, 200);
    s.GiveUp();
    ASSERT_EQ(s.keeper().live, 0);
    const Handle<Level> level = s.level;
    s.Run(0.5f);
    s.Tap(s.lost().buttonReplay);
    EXPECT_FALSE(s.lost().IsShown());
    EXPECT_TRUE(s.Shown<UILevelListPanel>());
    EXPECT_TRUE(s.refill().IsShown());
    EXPECT_TRUE(level) << "no replay without a life";
    EXPECT_EQ(s.keeper().live, 0);
}

TEST(LiveLostPanel, LeavingForTheLevelListShowsTheRefillWithoutLives) {
    // Giving up leaves 1 life from 2 and none from 1, so the refill is expected in the second
    // round alone.
    for (int lives : {2, 1}) {
        SCOPED_TRACE(lives);
        Lives s(lives, 200);
        s.GiveUp();
        s.Run(0.5f);
        s.Tap(s.lost().buttonClose, 2);
        EXPECT_FALSE(s.lost().IsShown());
        EXPECT_FALSE(s.Shown<UIGamePanel>());
        EXPECT_TRUE(s.Shown<UILevelListPanel>());
        EXPECT_EQ(s.refill().IsShown(), lives == 1);
        EXPECT_EQ(s.level->state, GameState::Stop) << "the level stays loaded behind the list";
    }
}

TEST(LiveRewardPanel, ShowsFullOrTheTimeToTheNextLife) {
    Lives s(5, 200);
    UILiveRewardPanel& refill = s.refill();
    refill.Show();
    s.Run(kDt);
    EXPECT_TRUE(refill.goFull->activeSelf());
    EXPECT_FALSE(refill.goNotFull->activeSelf());
    EXPECT_EQ(refill.textLive->text, "5");

    s.keeper().MinusLive();  // labels follow at once, also while the screen is up
    EXPECT_EQ(refill.textLive->text, "4");
    EXPECT_FALSE(refill.goFull->activeSelf());
    EXPECT_TRUE(refill.goNotFull->activeSelf());
    // The label drops fractions: 600 - 0.5 = 599.5 s reads 09:59, and 65 s later 534.5 s reads
    // 08:54. The half second keeps both readings away from the edge of a whole second.
    s.AdvanceClock(0.5);
    s.Run(kDt);
    EXPECT_EQ(refill.textNextTime->text, "09:59");
    s.AdvanceClock(65);
    s.Run(kDt);
    EXPECT_EQ(refill.textNextTime->text, "08:54");

    refill.Hide();
    s.keeper().AddLive(1);
    EXPECT_EQ(refill.textLive->text, "5") << "kept current while hidden";
    EXPECT_TRUE(refill.goFull->activeSelf());
}

TEST(LiveRewardPanel, TheCoinOfferRefillsForExactlyItsPriceOnce) {
    struct Case {
        const char* name;
        int lives;
        int coins;
        int fingers;
        int coinsAfter;
        int livesAfter;
    };
    const Case cases[] = {
        {"exactly the price", 2, 1000, 1, 0, 5},
        {"tapped twice in one frame", 2, 2500, 2, 1500, 5},
        {"one coin short", 2, 999, 1, 999, 2},
    };
    // The price is 1000. Two taps on 2500 coins leave 1500, because the first fills the lives and
    // the second then finds them full; a second charge would leave 500. With 999 coins neither
    // count changes.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Lives s(c.lives, c.coins);
        s.refill().Show();
        s.Run(0.5f);
        s.Tap(s.refill().buttonCoin, c.fingers);
        EXPECT_EQ(PlayerData::Ins().Coin(), c.coinsAfter);
        EXPECT_EQ(s.keeper().live, c.livesAfter);
        EXPECT_EQ(s.refill().textLive->text, std::to_string(c.livesAfter));
        EXPECT_TRUE(s.refill().IsShown());
    }
}

TEST(LiveRewardPanel, NoCoinsGoForLivesThatAreFull) {
    Lives s(5, 1000);
    // The handler is called directly and the coins would cover the price, so full lives are the
    // one reason left to refuse.
    s.refill().ButtonCoinOnClick();
    EXPECT_EQ(PlayerData::Ins().Coin(), 1000);
    EXPECT_EQ(s.keeper().live, 5);
}

TEST(LiveRewardPanel, AnAdWatchedToItsRewardAddsOneLife) {
    Lives s(2, 0);
    s.refill().Show();
    s.Run(0.5f);
    // Two fingers again: one showing and one life, 2 + 1 = 3, must come of it.
    s.Tap(s.refill().buttonAd, 2);
    s.Run(1);
    EXPECT_EQ(s.ads->ShowCount(sdk::AdFormat::Rewarded), 1);
    EXPECT_EQ(s.keeper().live, 3);
    EXPECT_EQ(s.refill().textLive->text, "3");

    const AdToken other;  // another screen's showing of the same unit: nothing here
    s.Run(2);
    s.reward().Show(&other);
    s.Run(1);
    EXPECT_EQ(s.keeper().live, 3);
}

TEST(LiveLostPanel, LeavingForTheListShowsTheInterstitialWhenOneIsReady) {
    Lives s(3, 200);
    // The ad is loaded before the give-up and gets half a second to arrive, so it is ready when
    // the list is asked for.
    s.interstitial().Load();
    s.Run(0.5f);
    s.GiveUp();
    s.Run(0.5f);
    s.Tap(s.lost().buttonClose);
    EXPECT_EQ(s.ads->ShowCount(sdk::AdFormat::Interstitial), 1);
}

TEST(PlayerLiveTextView, ReadsFullOrTheTimeAndFollowsEveryChange) {
    Lives s(5, 200);
    s.GiveUp();
    // The ten minutes count from the loss: 599.5 s left reads 9m 59s, and 61 s later 538.5 s reads
    // 8m 58s. The life added after that brings 4 back to 5, so the time gives way to full.
    s.AdvanceClock(0.5);
    s.Run(kDt);
    EXPECT_EQ(s.LostCounterTime(), "9m 59s") << "the first second after the loss from full";
    s.AdvanceClock(61);
    s.Run(kDt);
    EXPECT_EQ(s.LostCounterTime(), "8m 58s");
    s.keeper().AddLive(1);
    s.Run(kDt);
    EXPECT_EQ(s.LostCounterTime(), "full");
}

}  // namespace
}  // namespace qw::game::test
