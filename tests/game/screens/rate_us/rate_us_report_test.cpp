// The rating's report: the stars chosen go as "ReviewStarN" to the standard-events service,
// the attribution tracker and the progression service, in that order, first of all when the
// rating is submitted. It has no catch of its own: a service that fails ends the submission
// there (nothing is opened, the rating does not count, the screen stays), the tap's handling
// logs the failure and the game goes on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/player/rate_game.hpp"
#include "game/screens/rate_us/rate_star_view.hpp"
#include "game/screens/rate_us/ui_rate_us_panel.hpp"
#include "tests/game/app/main_scene_fixture.hpp"

namespace qw::game::test {
namespace {

struct RatingScene : MainScene {
    UIRateUsPanel& panel() { return Screen<UIRateUsPanel>(); }
    // Shows the screen and taps the n-th star, then submit, as a player does.
    void Rate(int stars) {
        panel().Show();
        Run(0.5f);  // the stars bind their buttons on their first frame, then pulse in
        Tap(panel().starList.at(stars - 1)->button);
        analytics.ClearCalls();
        Tap(panel().buttonSubmit);
    }
};

TEST(RatingReport, TheStarsGoToTheThreeServicesStandardEventsFirst) {
    for (const int stars : {1, 3, 5}) {
        RatingScene s;
        ASSERT_NE(s.Started(), nullptr);
        s.Rate(stars);
        const std::string name = "ReviewStar" + std::to_string(stars);
        EXPECT_EQ(s.analytics.calls(),
                  (std::vector<std::string>{"standard-events LogEvent " + name,
                                            "attribution TrackEvent " + name,
                                            "progression AddDesignEvent " + name}))
            << stars << " stars";
        EXPECT_TRUE(RateGame::IsRateGameComplte()) << stars << " stars";
        EXPECT_EQ(s.device.openedUrls().size(), 1u) << stars << " stars";
        EXPECT_FALSE(s.panel().IsShown()) << stars << " stars";
    }
}

TEST(RatingReport, AFailingServiceEndsTheSubmissionAndIsLogged) {
    RatingScene s;
    Level* level = s.Started();
    ASSERT_NE(level, nullptr);
    s.analytics.FailService("attribution", "the tracker is down");
    s.Rate(4);
    EXPECT_EQ(s.analytics.calls(), std::vector<std::string>{"standard-events LogEvent ReviewStar4"})
        << "the services after the failing one get nothing";
    EXPECT_TRUE(s.log.HasError("the tracker is down"));
    EXPECT_TRUE(s.device.openedUrls().empty());
    EXPECT_FALSE(RateGame::IsRateGameComplte());
    EXPECT_TRUE(s.panel().IsShown());

    // The game goes on: the screen still closes, and a later submission with the tracker
    // back goes through.
    s.analytics.FailService("attribution", "");
    s.Tap(s.panel().buttonSubmit);
    EXPECT_TRUE(RateGame::IsRateGameComplte());
    EXPECT_FALSE(s.panel().IsShown());
    EXPECT_EQ(GameMgr::ins->curLevel(), level);
}

}  // namespace
}  // namespace qw::game::test
