// When the rating prompt comes: on the 6th win, then on every 10th win after that first
// prompt, never once a rating has been submitted; the counts live in the store.
#include "game/player/rate_game.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "tests/game/screens/rate_us/rate_us_scene.hpp"

namespace qw::game::test {
namespace {

// RateGame is called through static functions that work on the scene's store and panel, so each
// test makes its own Rating and begins with fresh counts.
struct Rating : RateUsScene {
    // Wins one level as the level-complete screen counts it, and answers whether the prompt
    // came (then closes it, as a player who does not rate).
    bool Win() {
        // The win is counted before the prompt is considered, so a stored count of 5 is already 6
        // when the decision falls.
        RateGame::EmitAddEvent();
        RateGame::ShowRateUs();
        const bool prompted = panel->IsShown();
        // Without this the panel would still be up at the next win, and that win would be taken
        // for a prompted one.
        panel->Hide();
        return prompted;
    }
    // The numbers returned count from the start of this call, not from the player's first win.
    std::vector<int> PromptedWins(int wins) {
        std::vector<int> out;
        for (int w = 1; w <= wins; ++w)
            if (Win()) out.push_back(w);
        return out;
    }
};

TEST(RateGame, ANewPlayerIsAskedOnTheSixthWinThenOnEveryTenthAfterIt) {
    Rating s;
    EXPECT_EQ(s.PromptedWins(5), std::vector<int>{});
    EXPECT_TRUE(s.Win()) << "the sixth";
    EXPECT_EQ(RateGame::RateGameShowCount(), 1);
    // The first prompt sets the win count back to 0, so the tens that follow are counted from
    // there.
    EXPECT_EQ(RateGame::RateGameCustomEventNum(), 0);
    EXPECT_EQ(s.PromptedWins(40), (std::vector<int>{10, 20, 30, 40}));
    // The first prompt plus the four at 10, 20, 30 and 40.
    EXPECT_EQ(RateGame::RateGameShowCount(), 5);
    EXPECT_EQ(RateGame::RateGameCustomEventNum(), 40) << "not reset after the first prompt";
    // The key holds the number of prompts shown, not a yes or no.
    EXPECT_EQ(std::get<int>(s.store.saved().at("IsRateGameFirstShow")), 5) << "saved at once";
}

TEST(RateGame, ASubmittedRatingStopsCountingAndAsking) {
    Rating s;
    s.PromptedWins(6);
    // The sixth win's prompt was closed again inside Win, so the panel is opened directly to rate
    // on it.
    s.Show();
    s.ClickStar(5);
    s.Submit();
    EXPECT_TRUE(RateGame::IsRateGameComplte());
    EXPECT_EQ(s.PromptedWins(50), std::vector<int>{});
    // Still the 0 left by the sixth win's reset: the 50 wins after the rating were not counted.
    EXPECT_EQ(RateGame::RateGameCustomEventNum(), 0);
}

TEST(RateGame, ClosingThePromptChangesNothingSoItComesAgain) {
    Rating s;
    s.PromptedWins(6);
    s.Show();
    // Stars picked but not submitted leave no trace: the rating stays incomplete and no page is
    // opened.
    s.ClickStar(2);
    s.panel->buttonClose->onClick.Raise();
    EXPECT_FALSE(s.panel->IsShown());
    EXPECT_FALSE(RateGame::IsRateGameComplte());
    EXPECT_TRUE(s.device.openedUrls().empty());
    EXPECT_EQ(s.PromptedWins(10), std::vector<int>{10});
}

TEST(RateGame, TheStoredCountsAreWhatDecide) {
    // Before the first prompt 6 or more wins are enough, so 9 stored wins become 10, prompt and
    // reset to 0. After it the new count must be a multiple of ten: 19 becomes 20 and prompts, 10
    // becomes 11 and does not. A show count of -1 takes the first-prompt path and ends at 1, not
    // at 0.
    struct Case {
        const char* what;
        int wins, shown, complete;
        bool prompted;
        int winsAfter, shownAfter;
    } cases[] = {
        {"nine wins never asked: asked, count reset", 9, 0, 0, true, 0, 1},
        {"four wins never asked", 4, 0, 0, false, 5, 0},
        {"asked twice, 19 wins", 19, 2, 0, true, 20, 3},
        {"asked once, 10 wins", 10, 1, 0, false, 11, 1},
        {"submitted", 9, 3, 1, false, 9, 3},
        {"a negative show count is never shown", 5, -1, 0, true, 0, 1},
    };
    for (const Case& c : cases) {
        Rating s;
        // Written when the scene is already up, so the rows also need the counts to be read from
        // the store at the time of the win.
        s.store.SetInt("RateGameCustomEventNum", c.wins);
        s.store.SetInt("IsRateGameFirstShow", c.shown);
        s.store.SetInt("IsRateGameComplte", c.complete);
        EXPECT_EQ(s.Win(), c.prompted) << c.what;
        EXPECT_EQ(RateGame::RateGameCustomEventNum(), c.winsAfter) << c.what;
        EXPECT_EQ(RateGame::RateGameShowCount(), c.shownAfter) << c.what;
    }
}

TEST(RateGame, TheReviewUrlIsTheStorePageAndThePackageId) {
    Rating s;
    EXPECT_EQ(RateGame::ReviewUrl(s.world), std::string(kStorePage) + "com.quarrelwick.game");
    // With blank settings the store page falls back to the built-in one, while the package id
    // stays the same.
    s.settings = Settings();
    EXPECT_EQ(RateGame::ReviewUrl(s.world),
              std::string(RateGame::kDefaultStorePage) + "com.quarrelwick.game");
}

}  // namespace
}  // namespace qw::game::test
