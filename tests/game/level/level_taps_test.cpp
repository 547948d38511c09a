// Taps on the pictures, delivered through the real event system: finds marked on both
// pictures, wrong taps, taps in each state, the tray filled in find order and the completion.
#include <gtest/gtest.h>

#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/level/collect_clue_ani.hpp"
#include "game/level/marks.hpp"
#include "tests/game/level/level_fixture.hpp"

namespace qw::game::test {
namespace {

// Marks are looked up below one picture's own items layer, so a mark put on the other picture is
// not counted here.
std::vector<MarkRight*> RightMarks(const PictureArea& area) {
    return area.items->GetComponentsInChildren<MarkRight>(true);
}
std::vector<MarkError*> WrongMarks(const PictureArea& area) {
    return area.items->GetComponentsInChildren<MarkError>(true);
}

// A find made on one picture is shared: the point goes into findList once, while the hotspots of
// both pictures are set to isFind and each picture gets its own mark. A later tap on the other
// picture's hotspot is then neither a find nor a wrong tap.
TEST(LevelTaps, AFindOnBIsMarkedOnBothPicturesAndHotspotsStopReacting) {
    LevelFixture f;
    int finds = 0;
    f.level->EventFind.Add([&] {
        ++finds;
        EXPECT_EQ(f.level->findList.size(), 1u) << "raised after the point is listed";
    });
    f.level->Play();
    f.Tap(f.Spot(f.B(), 1));
    EXPECT_EQ(finds, 1);
    ASSERT_EQ(f.level->findList.size(), 1u);
    // The list holds pointers to the level's own points, so this compares identity, not names.
    EXPECT_EQ(f.level->findList[0], f.Point(1));
    EXPECT_TRUE(f.Hotspot(f.A(), 1)->isFind);
    EXPECT_TRUE(f.Hotspot(f.B(), 1)->isFind);
    EXPECT_FALSE(f.Hotspot(f.A(), 0)->isFind);
    for (PictureArea* area : {&f.A(), &f.B()}) {
        const auto marks = RightMarks(*area);
        ASSERT_EQ(marks.size(), 1u) << (area->isA ? "A" : "B");
        EXPECT_EQ(marks[0]->transform().localPosition(),
                  f.Hotspot(*area, 1)->transform().localPosition());
    }

    // Taken after the first tap, so the second one may add just its own two frames; a wrong tap
    // would add 30 s more.
    const float before = f.level->playTime;
    f.Tap(f.Spot(f.A(), 1));
    EXPECT_EQ(finds, 1) << "the found point does not count again";
    EXPECT_EQ(f.level->findList.size(), 1u);
    EXPECT_FLOAT_EQ(f.level->playTime, before + 2 * kDt) << "no penalty: it is not a wrong tap";
    EXPECT_TRUE(WrongMarks(f.A()).empty());
    EXPECT_EQ(RightMarks(f.A()).size(), 1u);
}

// A wrong tap touches several parts at once: the clock, a cross on the tapped picture alone, the
// sound, the vibration if the player allows it, and the hint button's tip.
TEST(LevelTaps, AWrongTapCostsThirtySecondsAndShowsTheCrossWhereThePressWas) {
    struct Case {
        bool vibrate;
        int vibrations;
    };
    for (const Case c : {Case{true, 1}, Case{false, 0}}) {
        LevelFixture f;
        // Must follow the fixture's construction, which resets the player record and would discard
        // an earlier setting.
        PlayerData::Ins().SetVibrate(c.vibrate);
        f.level->Play();
        f.level->playTime = 10;
        const Vec2 press = f.Empty(f.A());
        f.Frame([&](Input& in) { in.TouchDown(0, press); });
        f.Frame([&](Input& in) { in.TouchUp(0, press); });
        // 10 s, the 30 s penalty and the two frames of the press and the release: 40.03125.
        EXPECT_FLOAT_EQ(f.level->playTime, 10 + 30 + 2 * kDt);
        const auto marks = WrongMarks(f.A());
        ASSERT_EQ(marks.size(), 1u);
        const Vec3 local = marks[0]->transform().localPosition();
        // The same offset from the picture's centre that Empty adds, so the cross stands at the
        // press.
        EXPECT_NEAR(local.x, -300, 0.01f);
        EXPECT_NEAR(local.y, -250, 0.01f);
        EXPECT_EQ(marks[0]->textMinus->text, "-30 SEC");
        EXPECT_TRUE(WrongMarks(f.B()).empty());
        EXPECT_EQ(f.device.vibrations(), c.vibrations) << "vibrate setting " << c.vibrate;
        EXPECT_EQ(f.Sounds(), std::vector<std::string>{"sound/wrong"});
        EXPECT_TRUE(f.hintButton->isPlaying) << "a wrong tap starts the hint button's tip";

        f.Run(2);
        EXPECT_TRUE(WrongMarks(f.A()).empty())
            << "the cross removes itself when its animation ends";
    }
}

// A right and a wrong tap are tried in each state. Judging doesn't depend on a running clock: None
// and Pause end at 20 + 30 = 50 s, Playing at 50.0625 because its clock also counts the four
// frames, and Stop stays at 20.
TEST(LevelTaps, TapsAreJudgedInEveryStateButStop) {
    struct Case {
        GameState state;
        bool judged;
    };
    for (const Case c : {Case{GameState::None, true}, Case{GameState::Playing, true},
                         Case{GameState::Pause, true}, Case{GameState::Stop, false}}) {
        LevelFixture f;
        // Written directly, since Play would reset the time and there is no need to act out each
        // state. The default content has three points, so the one find below can't complete the
        // level and stop it.
        f.level->state = c.state;
        f.level->playTime = 20;
        const float clock = c.state == GameState::Playing ? 4 * kDt : 0;
        f.Tap(f.Spot(f.A(), 0));
        f.Tap(f.Empty(f.B()));
        const auto where = static_cast<int>(c.state);
        EXPECT_EQ(f.level->findList.size(), c.judged ? 1u : 0u) << "state " << where;
        EXPECT_EQ(RightMarks(f.B()).size(), c.judged ? 1u : 0u) << "state " << where;
        EXPECT_EQ(WrongMarks(f.B()).size(), c.judged ? 1u : 0u) << "state " << where;
        EXPECT_FLOAT_EQ(f.level->playTime, 20 + (c.judged ? 30 : 0) + clock) << "state " << where;
    }
}

// The last find stops the level within the tap, but the completion waits for the star to fill its
// slot and then 0.5 s more. In between, taps are ignored and the clock stands still, so the player
// can neither lose time nor run into a timeout.
TEST(LevelTaps, TheLastFindStopsAtOnceAndCompletesAfterTheFlightAndHalfASecond) {
    LevelFixture f({{"only", 1.5f, -2.0f}});
    int completes = 0, timeouts = 0;
    f.level->EventCompleteLevel.Add([&] { ++completes; });
    f.level->EventTimeout.Add([&] { ++timeouts; });
    f.level->Play();
    EXPECT_EQ(f.level->foundView->itemList.size(), 1u);
    EXPECT_EQ(f.level->foundView->textFound->text, "FOUND(0/1)");

    f.Tap(f.Spot(f.A(), 0));
    EXPECT_EQ(f.level->state, GameState::Stop) << "stopped during the tap";
    const float frozen = f.level->playTime;
    f.Tap(f.Empty(f.B()));
    EXPECT_EQ(f.level->playTime, frozen) << "a wrong tap while completing costs nothing";
    EXPECT_TRUE(WrongMarks(f.B()).empty());

    // The circle takes 0.3 s, the star flies 1.0 s and bursts on arrival; the slot fills when
    // the burst reports it, the completion follows 0.5 s later.
    f.Run(1.2f);
    EXPECT_EQ(f.TrayFound(), 0) << "the counter rises only when the star arrives";
    EXPECT_EQ(f.level->foundView->textFound->text, "FOUND(0/1)");
    int framesToArrival = 0;
    // Waits for the exact frame in which the slot fills, since the 0.5 s is counted from there.
    // The bound of 200 frames, a little over 3 s, makes a star that never arrives fail the check
    // below instead of hanging the test.
    while (f.TrayFound() == 0 && framesToArrival < 200) {
        f.Frame();
        ++framesToArrival;
    }
    ASSERT_EQ(f.TrayFound(), 1);
    EXPECT_EQ(f.level->foundView->textFound->text, "FOUND(1/1)");
    EXPECT_EQ(completes, 0);
    // 31 frames without the event; the 32nd must raise it.
    f.Run(0.5f - kDt);
    EXPECT_EQ(completes, 0);
    f.Frame();
    EXPECT_EQ(completes, 1);
    f.Run(3);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(timeouts, 0);
    EXPECT_EQ(f.level->playTime, frozen);
}

// A star needs about 1.3 s from tap to slot. After the second tap's one-second run the first star
// has had over 1.5 s and has landed, while the second has had 1 s and is still flying. Slot 0
// belongs to content point 2, because slots go by order of finding.
TEST(LevelTaps, TraySlotsFillInFindOrderNotContentOrder) {
    LevelFixture f;
    f.level->Play();
    f.Tap(f.Spot(f.B(), 2));  // the last point of the content is found first
    f.Run(0.5f);
    f.Tap(f.Spot(f.A(), 0));
    f.Run(1.0f);
    const auto& slots = f.level->foundView->itemList;
    ASSERT_EQ(slots.size(), 3u);
    EXPECT_TRUE(slots[0]->isFind);
    EXPECT_FALSE(slots[1]->isFind) << "the second star is still on its way";
    f.Run(1);
    EXPECT_TRUE(slots[1]->isFind);
    EXPECT_FALSE(slots[2]->isFind);
    EXPECT_EQ(f.level->foundView->textFound->text, "FOUND(2/3)");
    EXPECT_EQ(f.level->findList, (std::vector<const DifPoint*>{f.Point(2), f.Point(0)}));
}

// The flight starts once the circle is drawn, and its object is gone after the burst, so finished
// flights don't pile up under the effect's home node.
TEST(LevelTaps, EachStarFliesFromTheTappedHotspotToItsSlotAndGoesAfterItsBurst) {
    LevelFixture f;
    f.level->Play();
    f.Tap(f.Spot(f.B(), 1));
    f.Run(0.35f);  // the circle on B is drawn, the flight has begun
    GameObject* fx = f.level->pCollectClueAni.home();
    auto flights = fx->GetComponentsInChildren<CollectClueAni>();
    ASSERT_EQ(flights.size(), 1u);
    const EffectMovingStar* star = flights[0]->movingStar;
    const Vec3 slot = f.level->foundView->itemList[0]->transform().position();
    // This is the first find, so the target is slot 0 although the tapped point has index 1.
    EXPECT_EQ(star->targetPos, slot);
    // The distance shows where the star set out: the hotspot on B, the picture tapped, and not its
    // twin on A. Half a unit of tolerance is allowed.
    EXPECT_NEAR(star->distance, (slot.xy() - f.Spot(f.B(), 1)).Length(), 0.5f);
    f.Run(3);
    EXPECT_TRUE(fx->GetComponentsInChildren<CollectClueAni>().empty());
}

}  // namespace
}  // namespace qw::game::test
