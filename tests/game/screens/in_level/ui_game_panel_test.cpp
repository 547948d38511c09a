// The in-level screen over a real level: its hint button hints on the level the game manager
// handed it (free and always on picture B in the tutorial level, through a rewarded ad and on
// either picture elsewhere), only when the level can show a hint, and does nothing without a
// level.
#include "game/screens/in_level/ui_game_panel.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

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

}  // namespace
}  // namespace qw::game::test
