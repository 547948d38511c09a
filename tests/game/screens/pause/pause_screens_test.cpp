// The pause and quit screens over a playing level: the clock stands while paused, resume,
// the switches and the settings they store, home to the level list or through the quit
// confirmation, quit and cancel, and the hidden five-tap gesture that advances a chapter.
#include "game/screens/pause/ui_pause_panel.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/image.hpp"
#include "game/screens/level_list/ui_level_list_panel.hpp"
#include "game/screens/lives/ui_live_lost_panel.hpp"
#include "game/screens/pause/tap_tap.hpp"
#include "game/screens/pause/ui_switch.hpp"
#include "game/screens/quit/ui_quit_panel.hpp"
#include "tests/game/screens/nav_scene.hpp"

namespace qw::game::test {
namespace {

// The scene most tests here start from: NavScene's constructor has already built the screens,
// started the level and run the frame that binds the buttons, so the constructor below can reach
// the pause screen by a real tap. The pause reference is set after that base constructor, because
// the registry must exist before Screen can look the panel up.
struct Paused : NavScene {
    UIPausePanel& pause = Screen<UIPausePanel>();

    Paused() {
        Click(game->buttonPause);
        Frame();
    }
};

TEST(PauseScreen, StopsTheClockWhileUpAndResumePlaysOn) {
    Paused s;
    ASSERT_TRUE(s.Shown<UIPausePanel>());
    EXPECT_EQ(s.level->state, GameState::Pause);
    // Read only once the pause is in force, because the tap itself runs frames of play. From here
    // no time at all may be added, so the floats are compared for exact equality.
    const float at = s.level->playTime;
    s.Run(3);
    EXPECT_EQ(s.level->playTime, at) << "the clock stands";
    s.Click(s.pause.buttonPlay);
    EXPECT_FALSE(s.Shown<UIPausePanel>());
    EXPECT_EQ(s.level->state, GameState::Playing);
    s.Run(1);
    EXPECT_GT(s.level->playTime, at);
}

TEST(PauseScreen, ShowingItOverALevelThatIsNotPlayingLeavesTheStateAlone) {
    NavScene s;
    // The state is forced and the screen shown by a direct call, so only the effect of Show on a
    // level that is not Playing is seen: Stop must not be overwritten with Pause.
    s.level->state = GameState::Stop;
    s.Screen<UIPausePanel>().Show();
    EXPECT_EQ(s.level->state, GameState::Stop);
}

TEST(PauseScreen, SwitchesShowTheStoredSettingsAndAClickSoundsFlipsAndStores) {
    NavScene s;
    // Music is turned off and sound left on, so the two switches start out different and one bound
    // to the wrong setting would show. It has to be stored before the pause button is clicked,
    // since the switches read the settings as the screen opens.
    PlayerData::Ins().SetIsMusic(false);
    auto& pause = s.Screen<UIPausePanel>();
    s.Click(s.game->buttonPause);
    EXPECT_FALSE(pause.swMusic->isOn) << "read from the settings as the screen opens";
    EXPECT_TRUE(pause.swSound->isOn);
    EXPECT_TRUE(pause.swMusic->imageOff->gameObject().activeInHierarchy());
    EXPECT_FALSE(pause.swMusic->imageOn->gameObject().activeInHierarchy());

    // Counted after the pause button's click, so that whatever was played on the way here does not
    // enter the difference below.
    const std::size_t before = s.Sounds().size();
    s.Click(pause.swSound->button);
    EXPECT_FALSE(PlayerData::Ins().IsSound()) << "stored at once";
    EXPECT_FALSE(pause.swSound->isOn);
    // The sound must be asked for before the setting is stored as off; the other way round, the
    // click that turns sound off would be silent. The assertion also keeps back() from being
    // called on an empty list.
    ASSERT_EQ(s.Sounds().size(), before + 1) << "the switch's click is heard before sound goes off";
    EXPECT_EQ(s.Sounds().back(), "sound/switch");

    // Music started off, so this click covers the direction the sound switch did not: from off to
    // on, with the images swapped.
    s.Click(pause.swMusic->button);
    EXPECT_TRUE(PlayerData::Ins().IsMusic());
    EXPECT_TRUE(pause.swMusic->imageOn->gameObject().activeInHierarchy());
    EXPECT_EQ(pause.swMusic->button->targetGraphic.get(),
              static_cast<Graphic*>(pause.swMusic->imageOn))
        << "the image shown takes the pressed tint";
}

TEST(UISwitchTest, SetOnIsQuietAndAClickRaisesTheNewState) {
    NavScene s;
    UISwitch& sw = *s.Screen<UIPausePanel>().swMusic;
    std::vector<bool> raised;
    sw.EventChange.Add([&](bool on) { raised.push_back(on); });
    // The two calls leave the switch on whatever was stored, so the first click below raises false
    // and the second true.
    sw.SetOn(false);
    sw.SetOn(true);
    EXPECT_TRUE(raised.empty());
    sw.OnClick();
    sw.OnClick();
    EXPECT_EQ(raised, (std::vector<bool>{false, true}));
}

TEST(PauseScreen, HomeLeavesForTheListUntilTheLevelIsUnderWayThenAsksFirst) {
    // The first two cases bracket the time limit, which lies between 7.9 and 8.1 seconds with
    // nothing found. The third shows that one find is enough by itself, however short the play.
    struct Case {
        const char* what;
        std::function<void(NavScene&)> progress;
        bool asks;  // the quit screen, not the level list
    } cases[] = {
        {"7.9 s played, nothing found", [](NavScene& s) { s.level->playTime = 7.9f; }, false},
        {"8.1 s played", [](NavScene& s) { s.level->playTime = 8.1f; }, true},
        {"one find at once",
         [](NavScene& s) {
             // The time is set back after the tap, so that at 0.5 s only the find can be the
             // reason for asking.
             s.Tap(s.Spot(s.A(), 0));
             s.level->playTime = 0.5f;
         },
         true},
    };
    for (const Case& c : cases) {
        NavScene s;
        // The progress is made before pausing. The click on pause still runs the level for kDt, so
        // the time set moves on a little; the 0.1 s margins around 8 leave room for that.
        c.progress(s);
        s.Click(s.game->buttonPause);
        const int lives = s.lives->live;
        s.Click(s.Screen<UIPausePanel>().buttonHome);
        EXPECT_FALSE(s.Shown<UIPausePanel>()) << c.what;
        // The two checks work as a pair: one of the quit screen and the level list is up and the
        // other is not.
        EXPECT_EQ(s.Shown<UIQuitPanel>(), c.asks) << c.what;
        EXPECT_EQ(s.Shown<UILevelListPanel>(), !c.asks) << c.what;
        EXPECT_EQ(s.level->state, GameState::Pause) << c.what << ": the level waits, paused";
        EXPECT_EQ(s.lives->live, lives) << c.what << ": no life is lost on the way";
    }
}

TEST(QuitScreen, CancelAndCloseResumeTheLevelAtOnceAndQuitGoesToTheLivesLostScreen) {
    for (const char* which : {"cancel", "close", "quit"}) {
        Paused s;
        // Well past the limit tested above, so Home leads to the quit screen. The level is paused
        // by now, so the time stays at 20.
        s.level->playTime = 20;
        s.Click(s.pause.buttonHome);
        auto& quit = s.Screen<UIQuitPanel>();
        ASSERT_TRUE(quit.IsShown());
        // A std::string, so that the comparisons below compare the text and not the pointers.
        const std::string w = which;
        s.Click(w == "cancel"  ? quit.buttonCancel
                : w == "close" ? quit.buttonClose
                               : quit.buttonQuit);
        EXPECT_FALSE(quit.IsShown()) << which;
        EXPECT_FALSE(s.Shown<UIPausePanel>()) << which << ": the pause screen does not come back";
        if (w == "quit") {
            EXPECT_TRUE(s.Shown<UILiveLostPanel>());
        } else {
            // Read straight after the click with no further frames run, which is what resuming at
            // once means here.
            EXPECT_EQ(s.level->state, GameState::Playing) << which;
            EXPECT_FALSE(s.Shown<UILiveLostPanel>()) << which;
        }
    }
}

TEST(TapTapTest, FiveQuickPressesMakeARunAndAGapStartsAgain) {
    // The window applies to each gap, not to the whole run: four gaps of 0.28 s take 1.12 s and
    // still count, while 0.1 + 0.1 + 0.1 + 0.4 takes only 0.7 s and does not. In the case with
    // five more, the press after the 0.5 s gap is the first of the new run, so presses four to
    // eight complete it.
    struct Case {
        const char* what;
        std::vector<float> gaps;  // seconds before each press after the first
        int runs;
    } cases[] = {
        {"four quick presses", {0.1f, 0.1f, 0.1f}, 0},
        {"five quick presses", {0.1f, 0.1f, 0.1f, 0.1f}, 1},
        {"five at the edge of the window", {0.28f, 0.28f, 0.28f, 0.28f}, 1},
        {"a long gap before the fifth", {0.1f, 0.1f, 0.1f, 0.4f}, 0},
        {"a long gap, then five more", {0.1f, 0.1f, 0.5f, 0.1f, 0.1f, 0.1f, 0.1f}, 1},
        {"ten quick presses", {0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f}, 2},
        {"six: the sixth begins a new run", {0.1f, 0.1f, 0.1f, 0.1f, 0.1f}, 1},
    };
    for (const Case& c : cases) {
        NavScene s;
        GameObject* obj = s.world.CreateObject("tap", nullptr, false);
        auto* tap = obj->AddComponent<TapTap>();
        obj->SetActive(true);
        int runs = 0;
        tap->EventTap.Add([&] { ++runs; });
        s.Frame();  // the first frame's check clears the initial values
        PointerEventData press;
        // The first press has no gap before it, so a list of n gaps makes n + 1 presses: nine gaps
        // are ten presses, hence two runs.
        tap->OnPointerDown(press);
        for (float gap : c.gaps) {
            s.Run(gap);
            tap->OnPointerDown(press);
        }
        EXPECT_EQ(runs, c.runs) << c.what;
    }
}

TEST(PauseScreen, TheHiddenGestureAdvancesTheCompletedChapterUpToTheLastAndResumes) {
    struct Case {
        // The completed chapter before and after the gesture. The scene's book has three chapters
        // by default, so 3 is the last and stays 3.
        int from, to;
    } cases[] = {{1, 2}, {2, 3}, {3, 3}};
    for (const Case& c : cases) {
        Paused s;
        // Level 4 is stored along with the chapter to show that the gesture moves the chapter
        // alone.
        PlayerData::Ins().SetCompleteChapterLevel(c.from, 4);
        auto* tap = s.pause.tap;
        for (int i = 0; i < 5; ++i) {
            // The touch is sent by hand, one frame down and one frame up, because the target is a
            // TapTap and not a Button that Click could take. The presses are then close enough
            // together to count as one run.
            s.Frame([&](Input& in) {
                // Corners 0 and 2 lie diagonally opposite, so their midpoint is the centre of the
                // area.
                Vec3 corners[4];
                tap->gameObject().GetComponent<RectTransform>()->GetWorldCorners(corners);
                in.TouchDown(
                    0, {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
            });
            // The finger has to lift between presses, or the next TouchDown would not be a new
            // press.
            s.Frame([&](Input& in) { in.TouchUp(0, {540, 960}); });
        }
        EXPECT_EQ(PlayerData::Ins().CompleteChapterId(), c.to) << c.from;
        EXPECT_EQ(PlayerData::Ins().CompleteLevelId(), 4) << "the level id stays";
        // Checked for the last chapter too: there the gesture changes nothing stored, but it still
        // logs the id, closes the screen and resumes.
        EXPECT_TRUE(s.log.HasInfo("CompleteChapterId=" + std::to_string(c.to)));
        EXPECT_FALSE(s.Shown<UIPausePanel>());
        EXPECT_EQ(s.level->state, GameState::Playing);
    }
}

}  // namespace
}  // namespace qw::game::test
