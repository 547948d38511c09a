// The in-level screen over a real level: its hint button hints on the level the game manager
// handed it (free and always on picture B in the tutorial level, through a rewarded ad and on
// either picture elsewhere), only when the level can show a hint, and does nothing without a
// level. The extra-time offer (adTimeAni) shows in the last 30 s of a running level; its ad
// takes 60 s off the elapsed time, once, whatever order the ad service reports in.
#include "game/screens/in_level/ui_game_panel.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/ui/button.hpp"
#include "game/level/hint_ani.hpp"
#include "game/level/level_template.hpp"
#include "game/screens/ad_loading/ui_ad_loading_panel.hpp"
#include "game/screens/screen_registry.hpp"
#include "game/screens/ui_manager.hpp"
#include "tests/game/ads/ad_fixture.hpp"
#include "tests/game/level/level_fixture.hpp"

namespace qw::game::test {
namespace {

enum class Hinted { None, A, B };

// The screens with the level's hint button over a playing level of two differences, and the
// ad manager on the scripted ad service (its ads load at once and, shown, earn their reward and
// close unless told otherwise).
struct InLevel : LevelFixture {
    std::shared_ptr<sdk::ScriptedAdService> ads =
        std::make_shared<sdk::ScriptedAdService>(world.mainThread());
    UIGamePanel* panel = nullptr;
    Handle<Level> live;  // the level, for as long as it lives

    explicit InLevel(int chapterId = 1, int levelId = 1)
        : LevelFixture({{"photo", -2.35f, 1.1f}, {"lamp", 3.05f, -0.4f}}, true, kDefaultHotspotSize,
                       chapterId, levelId) {
        AddAdManager(world, ads);
        Frame();  // the ad manager starts
        ScreenBuildOptions options;
        options.buildHintButton = [](GameObject& parent) { BuildHintButton(parent); };
        BuildScreens(canvas->gameObject(), options);
        panel = UIManager::Get<UIGamePanel>();
        panel->level = level;
        live = level;
        level->Play();
        Frame();  // the screen binds its buttons on its first frame
    }

    void PressHint() { panel->buttonHint->onClick.Raise(); }
    AdReward& unit() const { return *AdManager::GetReward(AdManager::RewardId); }
    UIAdLoadingPanel& loading() const { return *UIManager::Get<UIAdLoadingPanel>(); }
    // Where the hint's magnifier stands once its light has arrived (after the ad, if any).
    Hinted Shown() {
        Run(1.25f);
        HintAni* hint = level->curHintAni.get();
        GameObject* magnifier = hint ? hint->magnifiler.get() : nullptr;
        if (!magnifier) return Hinted::None;
        if (magnifier->parent() == A().tops) return Hinted::A;
        return magnifier->parent() == B().tops ? Hinted::B : Hinted::None;
    }
    std::size_t HintCount() const {
        return level->pHintAni.home()->GetComponentsInChildren<HintAni>().size();
    }
};

TEST(InLevelScreen, TheTutorialLevelHintsOnPictureBAndOtherLevelsOnEither) {
    struct Case {
        int chapter, level;
        bool mayA, mayB;  // the pictures seen over several draws
    } cases[] = {{1, 1, false, true}, {1, 2, true, true}, {2, 1, true, true}};
    for (const Case& c : cases) {
        bool sawA = false, sawB = false;
        for (std::uint64_t seed = 1; seed <= 8; ++seed) {
            InLevel f(c.chapter, c.level);
            f.unit().Load();  // as the level start does
            f.Frame();
            f.world.random().Seed(seed);
            f.PressHint();
            const Hinted shown = f.Shown();
            ASSERT_NE(shown, Hinted::None) << c.chapter << "-" << c.level << " seed " << seed;
            sawA = sawA || shown == Hinted::A;
            sawB = sawB || shown == Hinted::B;
        }
        EXPECT_EQ(sawA, c.mayA) << c.chapter << "-" << c.level;
        EXPECT_EQ(sawB, c.mayB) << c.chapter << "-" << c.level;
    }
}

TEST(InLevelScreen, TheHintButtonDoesNothingWhenTheLevelCannotHintOrIsGone) {
    struct Case {
        const char* what;
        std::function<void(InLevel&)> before;
        std::size_t hints;  // hint objects after the press
    } cases[] = {
        {"a hint still showing", [](InLevel& f) { f.PressHint(); }, 1},
        {"every difference found",
         [](InLevel& f) {
             f.Tap(f.Spot(f.A(), 0));
             f.Tap(f.Spot(f.A(), 1));
         },
         0},
        {"no level handed over", [](InLevel& f) { f.panel->level = {}; }, 0},
        {"the level destroyed",
         [](InLevel& f) {
             f.world.Destroy(&f.level->gameObject());
             f.Frame();
         },
         0},
    };
    for (const Case& c : cases) {
        InLevel f;
        c.before(f);
        f.PressHint();
        if (f.live) {
            EXPECT_EQ(f.HintCount(), c.hints) << c.what;
        }
    }
}

TEST(InLevelScreen, TheTutorialLevelsHintIsFreeAndShowsNoAd) {
    InLevel f(1, 1);
    f.PressHint();
    EXPECT_EQ(f.level->state, GameState::Playing);
    EXPECT_FALSE(f.loading().IsShown());
    f.Run(1.25f);
    EXPECT_EQ(f.ads->ShowCount(sdk::AdFormat::Rewarded), 0);
    EXPECT_EQ(f.ads->LoadCount(sdk::AdFormat::Rewarded), 0);
    EXPECT_EQ(f.Shown(), Hinted::B);
}

TEST(InLevelScreen, ElsewhereTheHintIsARewardedAdWithTheLevelPausedMeanwhile) {
    using Ending = sdk::ScriptedAdService::ShowEnding;
    struct Case {
        const char* what;
        Ending ending;
        bool hinted;
    } cases[] = {
        {"reward, then close", Ending::RewardThenClose, true},
        {"close, then reward", Ending::CloseThenReward, true},
        {"closed before the end", Ending::CloseEarly, false},
        {"the show fails", Ending::FailToShow, false},
    };
    for (const Case& c : cases) {
        InLevel f(1, 2);
        f.ads->showEnding = Ending::Hold;
        f.unit().Load();
        f.Frame();
        f.PressHint();
        // Loaded: the ad is up at once, without the loading screen, and the level waits.
        EXPECT_EQ(f.unit().status, AdStatus::Show) << c.what;
        EXPECT_FALSE(f.loading().IsShown()) << c.what;
        EXPECT_EQ(f.level->state, GameState::Pause) << c.what;
        f.Run(3);
        EXPECT_EQ(f.level->state, GameState::Pause) << c.what;
        EXPECT_EQ(f.HintCount(), 0u) << c.what;

        using R = sdk::AdReport;
        switch (c.ending) {
            case Ending::RewardThenClose:
                f.ads->Deliver(sdk::AdFormat::Rewarded, R::EarnedReward);
                f.ads->Deliver(sdk::AdFormat::Rewarded, R::Closed);
                break;
            case Ending::CloseThenReward:
                f.ads->Deliver(sdk::AdFormat::Rewarded, R::Closed);
                f.ads->Deliver(sdk::AdFormat::Rewarded, R::EarnedReward);
                break;
            case Ending::CloseEarly:
                f.ads->Deliver(sdk::AdFormat::Rewarded, R::Closed);
                break;
            default:
                f.ads->Deliver(sdk::AdFormat::Rewarded, R::FailedToShow);
                break;
        }
        f.Frame();
        EXPECT_EQ(f.level->state, GameState::Playing) << c.what;
        EXPECT_EQ(f.Shown() != Hinted::None, c.hinted) << c.what;
    }
}

TEST(InLevelScreen, AHintAdNotLoadedYetWaitsOnTheLoadingScreenAndGivingUpResumesTheLevel) {
    InLevel f(2, 1);
    f.ads->defaultLoad = sdk::ScriptedAdService::LoadOutcome::Hold;
    f.PressHint();
    EXPECT_TRUE(f.loading().IsShown());
    EXPECT_EQ(f.level->state, GameState::Pause);
    f.Run(2);
    f.loading().ButtonOnClose();
    EXPECT_FALSE(f.loading().IsShown());
    EXPECT_EQ(f.level->state, GameState::Playing);
    f.ads->Deliver(sdk::AdFormat::Rewarded, sdk::AdReport::Loaded);
    f.Run(1);
    EXPECT_EQ(f.ads->ShowCount(sdk::AdFormat::Rewarded), 0);
    EXPECT_EQ(f.Shown(), Hinted::None);
}

TEST(InLevelScreen, AHintAdThatLoadsWhileTheScreenWaitsKeepsTheLevelPausedUntilItCloses) {
    InLevel f(2, 1);
    f.ads->defaultLoad = sdk::ScriptedAdService::LoadOutcome::Hold;
    f.ads->showEnding = sdk::ScriptedAdService::ShowEnding::Hold;
    f.PressHint();
    f.ads->Deliver(sdk::AdFormat::Rewarded, sdk::AdReport::Loaded);
    f.Frame();
    EXPECT_FALSE(f.loading().IsShown());
    EXPECT_EQ(f.unit().status, AdStatus::Show);
    EXPECT_EQ(f.level->state, GameState::Pause);  // the loading screen's close left it paused
    f.ads->Deliver(sdk::AdFormat::Rewarded, sdk::AdReport::EarnedReward);
    f.ads->Deliver(sdk::AdFormat::Rewarded, sdk::AdReport::Closed);
    f.Frame();
    EXPECT_EQ(f.level->state, GameState::Playing);
    EXPECT_NE(f.Shown(), Hinted::None);
}

TEST(InLevelScreen, AnotherScreensRewardGivesNoHint) {
    InLevel f(2, 1);
    f.unit().Load();
    f.Frame();
    AdToken otherOffer;
    f.loading().ShowAd(&f.unit(), &otherOffer);
    f.Run(0.5f);
    EXPECT_EQ(f.ads->ShowCount(sdk::AdFormat::Rewarded), 1);
    EXPECT_EQ(f.level->state, GameState::Playing);
    EXPECT_EQ(f.Shown(), Hinted::None);
}

// The log lines of the extra-time offer's attention object, in order.
std::vector<std::string> AdTimeLines(const InLevel& f) {
    std::vector<std::string> lines;
    for (const std::string& line : f.log.info())
        if (line.rfind(">>>>adTimeAni=", 0) == 0) lines.push_back(line);
    return lines;
}

TEST(InLevelScreen, TheExtraTimeOfferShowsInTheLastThirtySecondsOfARunningLevelOnly) {
    struct Case {
        const char* what;
        float remaining;
        std::function<void(InLevel&)> then;
        bool shown;
    } cases[] = {
        {"29.9 s left", 29.9f, {}, true},
        {"30.1 s left", 30.1f, {}, false},
        {"paused (the pause screen)", 20, [](InLevel& f) { f.level->Pause(); }, false},
        {"paused, then resumed", 20,
         [](InLevel& f) {
             f.level->Pause();
             f.Frame();
             f.level->Resume();
         },
         true},
        {"no level any more", 20, [](InLevel& f) { f.panel->level = {}; }, false},
        {"60 s given back", 20, [](InLevel& f) { f.level->AddTime(60); }, false},
    };
    for (const Case& c : cases) {
        InLevel f(1, 2);
        f.level->playTime = Level::PlayTimeMax - c.remaining;
        f.Frame();
        if (c.then) {
            c.then(f);
            f.Frame();
        }
        EXPECT_EQ(f.panel->adTimeAni->activeSelf(), c.shown) << c.what;
    }
}

TEST(InLevelScreen, TheExtraTimeOfferWritesOneLogLineForEachChange) {
    InLevel f(1, 2);
    f.level->playTime = Level::PlayTimeMax - 31;
    f.Frame();
    EXPECT_TRUE(AdTimeLines(f).empty());  // hidden as it was: no line
    f.Run(1.5f);                          // the clock crosses 30 s left
    f.Run(1);
    f.level->Pause();
    f.Frame();
    f.Frame();
    f.level->Resume();
    f.Frame();
    EXPECT_EQ(AdTimeLines(f), (std::vector<std::string>{">>>>adTimeAni=True", ">>>>adTimeAni=False",
                                                        ">>>>adTimeAni=True"}));
    // The time runs out: the level stops and the offer goes.
    f.Run(31);
    EXPECT_EQ(f.level->state, GameState::Stop);
    EXPECT_FALSE(f.panel->adTimeAni->activeSelf());
    EXPECT_EQ(AdTimeLines(f).back(), ">>>>adTimeAni=False");
}

TEST(InLevelScreen, TheExtraTimeAdTakesSixtySecondsOffOnceInEitherReportOrder) {
    using Ending = sdk::ScriptedAdService::ShowEnding;
    using R = sdk::AdReport;
    struct Case {
        const char* what;
        std::vector<R> reports;
        float playTimeBefore;
        float playTimeAfter;  // the clock stays paused until the close
    } cases[] = {
        {"reward, then close", {R::EarnedReward, R::Closed}, 100, 40},
        {"close, then reward", {R::Closed, R::EarnedReward}, 100, 40},
        {"reward twice, close twice",
         {R::EarnedReward, R::EarnedReward, R::Closed, R::Closed},
         100,
         40},
        {"at 45 s: down to 0, not -15", {R::EarnedReward, R::Closed}, 45, 0},
        {"closed before the end", {R::Closed}, 100, 100},
        {"the show fails", {R::FailedToShow}, 100, 100},
    };
    for (const Case& c : cases) {
        InLevel f(1, 2);
        f.ads->showEnding = Ending::Hold;
        f.unit().Load();
        f.Frame();
        f.level->playTime = c.playTimeBefore;
        f.panel->buttonAdTime->onClick.Raise();
        f.panel->buttonAdTime->onClick.Raise();  // a second tap in the same frame
        EXPECT_EQ(f.unit().status, AdStatus::Show) << c.what;
        EXPECT_EQ(f.level->state, GameState::Pause) << c.what;
        EXPECT_EQ(f.ads->ShowCount(sdk::AdFormat::Rewarded), 1) << c.what;
        f.Run(1);
        for (R r : c.reports) f.ads->Deliver(sdk::AdFormat::Rewarded, r);
        f.Frame();
        EXPECT_EQ(f.level->state, GameState::Playing) << c.what;
        EXPECT_NEAR(f.level->playTime, c.playTimeAfter, 2 * kDt) << c.what;
        EXPECT_EQ(f.HintCount(), 0u) << c.what;  // the hint offer's reward is another one
    }
}

TEST(InLevelScreen, GivingUpTheExtraTimeOnTheLoadingScreenResumesTheLevelWithNothingGranted) {
    InLevel f(2, 1);
    f.ads->defaultLoad = sdk::ScriptedAdService::LoadOutcome::Hold;
    f.level->playTime = 100;
    f.panel->buttonAdTime->onClick.Raise();
    EXPECT_TRUE(f.loading().IsShown());
    EXPECT_EQ(f.level->state, GameState::Pause);
    f.loading().ButtonOnClose();
    EXPECT_EQ(f.level->state, GameState::Playing);
    f.ads->Deliver(sdk::AdFormat::Rewarded, sdk::AdReport::Loaded);
    f.Run(1);
    EXPECT_EQ(f.ads->ShowCount(sdk::AdFormat::Rewarded), 0);
    EXPECT_GT(f.level->playTime, 100);
}

TEST(InLevelScreen, AnotherScreensRewardGivesNoExtraTimeAndAHintRewardNoTime) {
    for (bool hintOffer : {false, true}) {
        InLevel f(2, 1);
        f.unit().Load();
        f.Frame();
        f.level->playTime = 100;
        AdToken otherOffer;
        if (hintOffer) {
            f.PressHint();
        } else {
            f.loading().ShowAd(&f.unit(), &otherOffer);
        }
        f.Run(0.5f);
        EXPECT_GE(f.level->playTime, 100) << hintOffer;
    }
}

}  // namespace
}  // namespace qw::game::test
