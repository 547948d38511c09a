// The level-complete screen in the main scene (levels of two differences): the interstitial
// first when one is loaded, then the win sequence in its order and at its times, the recap,
// the 50-coin offer, the next button and the rating prompt's chance at the very end.
#include "game/screens/complete_level/ui_complete_level_panel.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/level/picture_area.hpp"
#include "game/player/rate_game.hpp"
#include "game/screens/coins/collect_coin_view.hpp"
#include "game/screens/coins/text_player_coin.hpp"
#include "game/screens/complete_level/level_all_dif_point_view.hpp"
#include "game/screens/rate_us/ui_rate_us_panel.hpp"
#include "tests/engine/ui/draw_list_helpers.hpp"
#include "tests/game/app/main_scene_fixture.hpp"
#include "tests/support/fake_text_rasterizer.hpp"

namespace qw::game::test {
namespace {

using Scripted = sdk::ScriptedAdService;

// Main scene that can be played to the win screen. panel stays null until Win has seen the screen
// come up, so neither it nor the helpers that go through it may be used before that.
struct Won : MainScene {
    UICompleteLevelPanel* panel = nullptr;

    // before edits the stored preferences ahead of the scene's start, which is how a test begins
    // at level 2 or with the rating count at 5.
    explicit Won(const std::function<void(MemoryPrefStore&)>& before = {}) : MainScene(before) {}

    // Plays the current level to its win and waits for the screen.
    void Win() {
        // The ASSERT macros return from the function they stand in, so Win must stay void and
        // hands the panel over through the member.
        Level* level = Started();
        ASSERT_NE(level, nullptr);
        level->Skip();
        RunUntil([&] { return Shown<UICompleteLevelPanel>(); });
        panel = &Screen<UICompleteLevelPanel>();
        ASSERT_TRUE(panel->IsShown());
    }
    // Visible is about being active, parents included, and says nothing of scale, which StarScale
    // reads for the stars. A null object counts as not visible.
    bool Visible(const GameObject* obj) const { return obj && obj->activeInHierarchy(); }
    bool Visible(const Component* c) const { return c && Visible(&c->gameObject()); }
    int WinPlays() const {
        int n = 0;
        for (const auto& call : audio.calls())
            n += call.kind == RecordingAudio::CallKind::PlayOneShot && call.clip == "sound/win";
        return n;
    }
    bool WinPlayed() const { return WinPlays() > 0; }
    // The image is looked up among inactive children too, so a star can be read before its pop; 0
    // means that it has not begun.
    float StarScale(std::size_t i) const {
        GameObject* star = panel->starList.at(i).get();
        return star->GetComponentInChildren<Image>(true)->transform().localScale().x;
    }
    // The number on display, which differs from PlayerData's coins while coins are still flying.
    std::string counter() const { return panel->colloctCoinView->playerCoin->textCoin->text; }
};

TEST(CompleteLevelPanel, WithAnInterstitialLoadedNothingOfTheSequenceShowsUntilItCloses) {
    Won s;
    // Hold leaves the interstitial open until the test delivers Closed. The 4 s run is longer than
    // the whole sequence of 2.5 s, so a sequence that had not waited would be seen.
    s.ads->showEnding = Scripted::ShowEnding::Hold;
    s.Win();
    EXPECT_EQ(s.interstitial().status, AdStatus::Show);
    EXPECT_EQ(s.ads->ShowCount(sdk::AdFormat::Interstitial), 1);
    s.Run(4);
    EXPECT_FALSE(s.Visible(s.panel->youWin));
    EXPECT_FALSE(s.Visible(s.panel->imageYouCollected));
    EXPECT_FALSE(s.Visible(s.panel->buttonAd));
    EXPECT_FALSE(s.Visible(s.panel->buttonNext));
    EXPECT_FALSE(s.WinPlayed());
    EXPECT_EQ(s.StarScale(0), 0.f);

    // The interstitial closes: the sequence runs from its first step.
    ASSERT_EQ(s.ads->Deliver(sdk::AdFormat::Interstitial, sdk::AdReport::Closed), "");
    s.RunUntil([&] { return s.panel->IsSequenceDone(); });
    EXPECT_TRUE(s.Visible(s.panel->buttonNext));
    EXPECT_TRUE(s.WinPlayed());
}

// A label passes if its text is rasterised while it is hidden and it has its texture in the end.
// The two cases differ in what keeps the labels hidden: a held interstitial, or just the wait for
// their step.
TEST(CompleteLevelPanel, ItsLabelsAreMadeWhileTheyAreStillHidden) {
    struct Case {
        const char* name;
        bool interstitial;
    };
    for (const Case& c : {Case{"behind the interstitial", true},
                          Case{"before the sequence brings them in", false}}) {
        SCOPED_TRACE(c.name);
        Won s;
        qw::test::FakeTextRasterizer raster;
        s.world.SetService<TextRasterizer>(&raster);
        if (c.interstitial)
            s.ads->showEnding = Scripted::ShowEnding::Hold;
        else
            s.ads->defaultLoad = Scripted::LoadOutcome::Fail;
        s.Win();
        std::vector<Text*> labels;
        for (Text* label : s.panel->gameObject().GetComponentsInChildren<Text>(true))
            if (!label->gameObject().GetComponentInParent<TextPlayerCoin>())
                labels.push_back(label);
        ASSERT_GE(labels.size(), 4u);
        std::vector<std::string> madeShown;
        // Finds the requested text among the labels and notes it if such a label is visible at
        // that moment, which is too late.
        raster.onRasterize = [&](const TextRequest& r) {
            for (const Text* label : labels)
                if (label->text == r.text && s.Visible(label)) madeShown.push_back(r.text);
        };

        const auto drawnFrame = [&] {
            s.Frame();
            qw::test::BuildDrawList(s.world);
        };
        if (c.interstitial) {
            for (int i = 0; i < 64; ++i) drawnFrame();
            ASSERT_EQ(s.ads->Deliver(sdk::AdFormat::Interstitial, sdk::AdReport::Closed), "");
        }
        while (!s.panel->IsSequenceDone() && s.world.time().time < 30) drawnFrame();
        drawnFrame();
        EXPECT_EQ(madeShown, std::vector<std::string>{});
        // An empty list would also come from labels never rasterised at all, so each must have a
        // texture, and one made from its present text.
        for (const Text* label : labels) {
            SCOPED_TRACE(label->text);
            ASSERT_NE(label->texture(), nullptr) << "drawn";
            EXPECT_EQ(label->texture()->name, label->text);
        }
    }
}

TEST(CompleteLevelPanel, AnInterstitialThatFailsToShowStillLeadsToTheSequence) {
    Won s;
    s.ads->showEnding = Scripted::ShowEnding::FailToShow;
    s.Win();
    s.Run(3.5f);
    EXPECT_EQ(s.ads->ShowCount(sdk::AdFormat::Interstitial), 1);
    EXPECT_TRUE(s.panel->IsSequenceDone());
}

TEST(CompleteLevelPanel, TheSequenceRunsInItsOrderAndAtItsTimes) {
    Won s;
    s.ads->defaultLoad = Scripted::LoadOutcome::Fail;  // no interstitial: at once
    s.Win();
    ASSERT_NE(s.interstitial().status, AdStatus::Show);
    ASSERT_EQ(s.panel->starList.size(), 2u);
    const double shown = s.world.time().time;

    // The first time (after the showing) each piece is seen.
    std::map<std::string, double> first;
    auto note = [&](const std::string& what, bool now) {
        if (now && !first.count(what)) first[what] = s.world.time().time - shown;
    };
    float titleMax = 0, star1Max = 0;
    while (s.world.time().time - shown < 4) {
        note("title", s.Visible(s.panel->youWin));
        note("jingle", s.WinPlayed());
        note("caption", s.Visible(s.panel->imageYouCollected));
        note("star1", s.StarScale(0) > 0);
        note("star2", s.StarScale(1) > 0);
        // Out-back: up past 1, then back onto it at the pop's end.
        star1Max = std::max(star1Max, s.StarScale(0));
        // The scale also crosses 1 on its way up, so settling counts only once the peak has been
        // beyond 1.01.
        note("star1 settled", star1Max > 1.01f && std::fabs(s.StarScale(0) - 1.f) < 1e-5f);
        note("ad", s.Visible(s.panel->buttonAd));
        note("next", s.Visible(s.panel->buttonNext));
        note("done", s.panel->IsSequenceDone());
        if (s.Visible(s.panel->youWin))
            titleMax = std::max(titleMax, s.panel->youWin->transform().localScale().x);
        s.Frame();
    }
    // Two differences: the bursts take 0.4 s.
    const std::map<std::string, double> expected = {
        {"title", 0.2}, {"jingle", 0.2}, {"caption", 0.8},
        {"star1", 0.8}, {"star2", 1.0},  {"ad", 1.0},
        {"next", 2.5},  {"done", 2.5},   {"star1 settled", 0.8 + 0.8}};
    // The second star follows the first by 0.2 s and a pop lasts 0.8 s, so star1, begun at 0.8,
    // settles at 1.6. Two frames of slack allow for steps seen only at the next sample.
    for (const auto& [what, at] : expected) {
        ASSERT_TRUE(first.count(what)) << what << " never came";
        EXPECT_NEAR(first[what], at, 2.0 * kDt) << what;
    }
    EXPECT_GT(titleMax, 1.15f) << "the title overshoots to 1.2";
    EXPECT_NEAR(s.panel->youWin->transform().localScale().x, 1.f, 1e-4f) << "and settles on 1";
    EXPECT_NEAR(s.StarScale(1), 1.f, 1e-4f);
}

TEST(CompleteLevelPanel, TheRecapMarksEveryDifferenceAndBurstsOnEach) {
    Won s;
    s.Win();
    LevelAllDifPointView& view = *s.panel->allDifPointView;
    Level* level = GameMgr::ins->curLevel();
    ASSERT_EQ(view.pointList.size(), level->DifPointList().size());
    for (std::size_t i = 0; i < view.pointList.size(); ++i) {
        const Vec3 at = view.pointList[i]->transform().localPosition();
        // Markers sit at 100 times the level's own coordinates: a difference at x 1.5 has its
        // marker at 150. Both lists are in the same order.
        const Vec3 point = level->DifPointList()[i]->transform().localPosition() * 100.f;
        EXPECT_NEAR(at.x, point.x, 1e-3f);
        EXPECT_NEAR(at.y, point.y, 1e-3f);
    }
    const Sprite* pic = view.imagePic->sprite.get();
    EXPECT_TRUE(pic == level->areaA->imageBg->sprite.get() ||
                pic == level->areaB->imageBg->sprite.get());

    // The bursts: one per marker, each gone 2 s after it came.
    auto bursts = [&] {
        // Copies already marked for destruction can still hang under the view until the frame
        // ends, so they are left out.
        int n = 0;
        const GameObject& obj = view.gameObject();
        for (std::size_t i = 0; i < obj.childCount(); ++i)
            if (obj.child(i)->name() == "fxPoint" && !obj.child(i)->isDestroying()) ++n;
        return n;
    };
    s.RunUntil([&] { return bursts() == 2; }, 3);
    EXPECT_EQ(bursts(), 2);
    s.Run(2.5f);
    EXPECT_EQ(bursts(), 0);
}

TEST(CompleteLevelPanel, ChapterOneLevelTwoAlwaysShowsPictureB) {
    Won s([](MemoryPrefStore& store) { store.SetInt("PlayLevelId", 2); });
    s.Win();
    Level* level = GameMgr::ins->curLevel();
    ASSERT_EQ(level->levelId, 2);
    // Were the picture picked by an even toss here, twelve B's in a row would come once in 4096
    // runs, so passing means the choice is fixed.
    for (int i = 0; i < 12; ++i) {
        s.panel->Hide();
        s.panel->Show();
        EXPECT_EQ(s.panel->allDifPointView->imagePic->sprite.get(),
                  level->areaB->imageBg->sprite.get());
    }
}

TEST(CompleteLevelPanel, ElsewhereTheRecapShowsAOrB) {
    Won s;
    s.Win();
    Level* level = GameMgr::ins->curLevel();
    // With one sprite for both, every showing would count as B and the bounds below would tell
    // nothing.
    ASSERT_NE(level->areaA->imageBg->sprite, level->areaB->imageBg->sprite);
    int showingsOfB = 0;
    for (int i = 0; i < 40; ++i) {
        s.panel->Hide();
        s.panel->Show();
        if (s.panel->allDifPointView->imagePic->sprite == level->areaB->imageBg->sprite)
            ++showingsOfB;
    }
    // An even toss gives about 20 of 40; 5 or fewer, or 35 or more, would come by chance about
    // once in 700,000 runs. The wide bounds keep a random choice from failing the test.
    EXPECT_GT(showingsOfB, 5);
    EXPECT_LT(showingsOfB, 35);
}

TEST(CompleteLevelPanel, EachShowingRebuildsStarsAndMarkersLeavingNoneBehind) {
    Won s;
    s.Win();
    GameObject* row = s.panel->pStarIem.home();
    GameObject* points = s.panel->allDifPointView->pPoint.home();
    // Win has already shown the screen once, so copies left from an earlier showing would make the
    // counts grow from 2 to 4 and on.
    for (int i = 0; i < 3; ++i) {
        s.panel->Hide();
        s.panel->Show();
        s.Frame();  // the destroyed copies go at the frame's end
        // Counts active children only, so an inactive child, such as a template kept under the
        // same parent, does not count.
        auto shownChildren = [](const GameObject& parent) {
            int n = 0;
            for (std::size_t k = 0; k < parent.childCount(); ++k)
                n += parent.child(k)->activeSelf() ? 1 : 0;
            return n;
        };
        const int stars = shownChildren(*row), markers = shownChildren(*points);
        EXPECT_EQ(stars, 2);
        EXPECT_EQ(markers, 2);
    }
}

TEST(CompleteLevelPanel, EveryAdWatchedGivesFiftyCoinsFlownIntoTheTopCounter) {
    Won s;
    PlayerData::Ins().SetCoin(120);
    s.Win();
    s.RunUntil([&] { return s.panel->IsSequenceDone(); });
    s.Run(1.5f);  // the interstitial's unit and the rewarded one are loaded again
    EXPECT_FALSE(s.Visible(s.panel->topCoin));

    s.Tap(s.panel->buttonAd, 2);  // twice in one frame: one ad
    // The 50 coins are paid into PlayerData at once, 120 to 170, while the counter still reads
    // 120; it reaches 170 as the coins land.
    s.RunUntil([&] { return PlayerData::Ins().Coin() != 120; });
    EXPECT_EQ(PlayerData::Ins().Coin(), 170);
    EXPECT_TRUE(s.Visible(s.panel->topCoin)) << "shown while the coins fly";
    EXPECT_EQ(s.counter(), "120");
    s.Run(2);
    EXPECT_EQ(s.counter(), "170");
    EXPECT_FALSE(s.Visible(s.panel->topCoin)) << "hidden when the last one landed";
    EXPECT_TRUE(s.Visible(s.panel->buttonAd)) << "the offer stays";

    s.Run(1.5f);
    s.Tap(s.panel->buttonAd);
    s.Run(3);
    // Also shows that the double tap paid once: 120 plus two times 50 is 220, where a third reward
    // would give 270.
    EXPECT_EQ(PlayerData::Ins().Coin(), 220) << "two ads, 100 coins";
    EXPECT_EQ(s.ads->ShowCount(sdk::AdFormat::Rewarded), 2);
}

TEST(CompleteLevelPanel, ARewardForAnotherScreenGivesNothingHere) {
    Won s;
    PlayerData::Ins().SetCoin(0);
    s.Win();
    s.RunUntil([&] { return s.panel->IsSequenceDone(); });
    s.Run(1.5f);
    // The token's address tells the ad unit who asked for the show. This one is not the panel's,
    // so the panel must pass over the reward.
    const AdToken other;
    s.reward().Show(&other);
    s.Run(3);
    EXPECT_EQ(PlayerData::Ins().Coin(), 0);
}

// The win sequence starts when the interstitial closes, so the panel has to tell its own show from
// one made with another token.
TEST(CompleteLevelPanel, AnotherScreensInterstitialClosingDoesNotRestartTheSequence) {
    Won s;
    s.Win();
    s.RunUntil([&] { return s.panel->IsSequenceDone(); });
    s.Run(2.5f);  // loaded again
    ASSERT_EQ(s.interstitial().status, AdStatus::Loaded);
    const AdToken other;
    s.interstitial().Show(&other);
    s.Run(1);
    EXPECT_EQ(s.interstitial().status, AdStatus::Closed);
    // A count is needed here: the jingle has rung once already, so WinPlayed would be true either
    // way.
    EXPECT_EQ(s.WinPlays(), 1) << "the sequence did not run again";
    EXPECT_NEAR(s.panel->youWin->transform().localScale().x, 1.f, 1e-4f);
    EXPECT_TRUE(s.Visible(s.panel->buttonNext));
}

TEST(CompleteLevelPanel, NextIsHiddenUntilTheEndThenStartsTheNextLevel) {
    Won s;
    s.Win();
    s.Tap(s.panel->buttonNext);
    EXPECT_TRUE(s.panel->IsShown()) << "a tap where the hidden button will be does nothing";
    s.RunUntil([&] { return s.panel->IsSequenceDone(); });
    s.Tap(s.panel->buttonNext);
    EXPECT_FALSE(s.panel->IsShown());
    Level* next = s.Started();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->levelId, 2);
    EXPECT_EQ(next->state, GameState::Playing);
}

TEST(CompleteLevelPanel, EveryShowingCountsAWinAndThePromptComesOnlyAtTheEnd) {
    // Starts one short of the sixth win, which brings the prompt. The win is counted on showing, 5
    // to 6, but the prompt waits for the end of the sequence, and by then the count is back at 0.
    Won s([](MemoryPrefStore& store) { store.SetInt("RateGameCustomEventNum", 5); });
    s.Win();
    EXPECT_EQ(RateGame::RateGameCustomEventNum(), 6) << "counted when the screen shows";
    auto& rate = s.Screen<UIRateUsPanel>();
    // The offer comes 1.5 s before the sequence ends, so this catches a prompt that opens early.
    s.RunUntil([&] { return s.Visible(s.panel->buttonAd); });
    EXPECT_FALSE(rate.IsShown());
    s.RunUntil([&] { return s.panel->IsSequenceDone(); });
    EXPECT_TRUE(rate.IsShown()) << "the sixth win: the prompt, over the win screen";
    EXPECT_TRUE(s.panel->IsShown());
    EXPECT_EQ(RateGame::RateGameShowCount(), 1);
    EXPECT_EQ(RateGame::RateGameCustomEventNum(), 0);
}

}  // namespace
}  // namespace qw::game::test
