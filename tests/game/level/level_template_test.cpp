// The real level template: its layout on the portrait canvas, the hint button widget, and a
// level played to completion through real taps at the hotspots' screen positions.
#include "game/level/level_template.hpp"

#include <gtest/gtest.h>

#include "engine/animation/animator.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/level/hint_ani.hpp"
#include "game/level/marks.hpp"
#include "game/level/timer_view.hpp"
#include "tests/game/level/level_fixture.hpp"

namespace qw::game::test {
namespace {

// The screen rectangle of a UI object.
Rect ScreenRect(const GameObject& obj) {
    // Corners 0 and 2 are read as the low and the high end of the diagonal, so the size comes out
    // positive. A rotated object would not get its true bounds this way.
    Vec3 c[4];
    obj.GetComponent<RectTransform>()->GetWorldCorners(c);
    return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
}
bool Inside(const Rect& inner, const Rect& outer) {
    // Slack of a hundredth of a pixel, so that a piece lying exactly on the outer edge does not
    // fail on float rounding.
    const float e = 0.01f;
    return inner.x >= outer.x - e && inner.y >= outer.y - e &&
           inner.x + inner.w <= outer.x + outer.w + e && inner.y + inner.h <= outer.y + outer.h + e;
}
bool Overlap(const Rect& a, const Rect& b) {
    // Strict comparisons: two rectangles that merely share an edge do not overlap.
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

TEST(LevelTemplate, PlaysALevelToCompletionThroughRealTaps) {
    LevelFixture f({{"photo", -2.35f, 1.1f}, {"lamp", 3.05f, -0.4f}, {"clock", 0.5f, 2.0f}});
    int completes = 0, finds = 0, timeouts = 0;
    f.level->EventCompleteLevel.Add([&] { ++completes; });
    f.level->EventFind.Add([&] { ++finds; });
    f.level->EventTimeout.Add([&] { ++timeouts; });
    f.level->Play();
    f.Run(1);

    // A find in one picture counts for both: photo is tapped in B, the other two points in A, and
    // each picture must still end with three marks.
    f.Tap(f.Spot(f.B(), 0));
    f.Run(0.5f);
    f.Tap(f.Empty(f.A()));  // one miss on the way
    f.Run(0.5f);

    // Zoom picture A in about lamp's hotspot and tap the hotspot where it now is on screen.
    const Vec2 lamp = f.Spot(f.A(), 1);
    // The fingers go from 120 to 180 pixels apart about lamp, a ratio of 1.5, hence the check for
    // a scale above 1.4. Their moves of -30 and +30 add up to 0, so a limit on the sum of the
    // moves alone would not tell this pinch from a tap.
    f.Frame([&](Input& in) {
        in.TouchDown(0, lamp - Vec2{60, 0});
        in.TouchDown(1, lamp + Vec2{60, 0});
    });
    f.Frame([&](Input& in) {
        in.TouchMove(0, lamp - Vec2{90, 0});
        in.TouchMove(1, lamp + Vec2{90, 0});
    });
    f.Frame([&](Input& in) {
        in.TouchUp(0, lamp - Vec2{90, 0});
        in.TouchUp(1, lamp + Vec2{90, 0});
    });
    f.Frame();
    ASSERT_GT(f.A().pictureT->transform().localScale().x, 1.4f);
    EXPECT_EQ(f.B().pictureT->transform().localScale(), f.A().pictureT->transform().localScale());
    EXPECT_EQ(finds, 1) << "the pinch is neither a find nor a wrong tap";
    // The spot is asked for again because the zoom may have moved it on the screen; `lamp` was
    // taken at scale 1.
    f.Tap(f.Spot(f.A(), 1));
    EXPECT_EQ(finds, 2);

    f.level->Hint(0);  // the last point gets the magnifier after the zoom is reset
    f.Run(1.5f);
    ASSERT_TRUE(f.level->curHintAni);
    EXPECT_EQ(f.A().pictureT->transform().localScale(), Vec3::One());
    f.Tap(f.Spot(f.A(), 2));
    // The game has stopped by the time the last tap returns. The complete event is checked only
    // after 3 s more, so the test leaves open when in between it fires.
    EXPECT_EQ(f.level->state, GameState::Stop);
    f.Run(3);

    EXPECT_EQ(completes, 1);
    EXPECT_EQ(timeouts, 0);
    EXPECT_EQ(finds, 3);
    EXPECT_EQ(f.level->foundView->textFound->text, "FOUND(3/3)");
    EXPECT_EQ(f.A().items->GetComponentsInChildren<MarkRight>().size(), 3u);
    EXPECT_EQ(f.B().items->GetComponentsInChildren<MarkRight>().size(), 3u);
    EXPECT_FALSE(f.level->curHintAni);
    EXPECT_EQ(f.level->timerView->textTime->text, TimerView::FormatTime(f.level->RemainingTime()));
    // 30 is the cost of the one miss. The runs before the last tap add up to 1 + 0.5 + 0.5 + 1.5 =
    // 3.5 s, so at least 3 more must be gone.
    EXPECT_LT(f.level->RemainingTime(), 120.8f - 30 - 3);
    const auto sounds = f.Sounds();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "sound/find"), 3);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "sound/wrong"), 1);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "sound/hint"), 1);
    // front() is evaluated only when the check fails, that is when there is an error to show; on
    // an empty list it would be invalid.
    EXPECT_TRUE(f.log.errors().empty()) << f.log.errors().front();
}

TEST(LevelTemplate, LaysThePiecesOutOnThePortraitCanvasAndKeepsTheButtonPlacesFree) {
    LevelFixture f;
    const Rect canvas{0, 0, 1080, 1920};
    const Rect a = ScreenRect(f.A().gameObject());
    const Rect b = ScreenRect(f.B().gameObject());
    const Rect bar = ScreenRect(*f.level->timerView->gameObject().parent()->Find("topBar"));
    const Rect tray = ScreenRect(f.level->foundView->gameObject());
    EXPECT_EQ(a.w, 1040);
    EXPECT_EQ(a.h, 780);
    EXPECT_EQ(b.w, 1040);
    // y grows upwards on the canvas, so the higher picture has the larger y.
    EXPECT_GT(a.y, b.y) << "picture A above picture B";
    for (const Rect& r : {a, b, bar, tray}) EXPECT_TRUE(Inside(r, canvas));
    EXPECT_FALSE(Overlap(a, b));
    EXPECT_FALSE(Overlap(a, bar));
    EXPECT_FALSE(Overlap(b, tray));
    EXPECT_FALSE(Overlap(tray, kHintButtonRect));
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(Inside(ScreenRect(f.Hotspot(f.A(), i)->gameObject()), a));
        EXPECT_TRUE(Inside(ScreenRect(f.Hotspot(f.B(), i)->gameObject()), b));
    }
    EXPECT_EQ(ScreenRect(f.Hotspot(f.A(), 0)->gameObject()).w, kDefaultHotspotSize.x);

    // Only the pictures take taps; the places of the screen's buttons reach what lies above.
    f.hintButton->gameObject().SetActive(false);
    for (const Rect& r : {kHintButtonRect, kPauseButtonRect, bar, tray})
        EXPECT_EQ(f.events.RaycastTopmost(r.Center()), nullptr);
    EXPECT_TRUE(f.events.RaycastTopmost(a.Center())->IsDescendantOf(&f.A().gameObject()));
    // The level's timer and tray read the template's first state.
    EXPECT_EQ(f.level->timerView->textTime->text, "02:00");
    EXPECT_FALSE(f.level->timerView->imageWarning->gameObject().activeSelf());
}

TEST(LevelTemplate, MissingArtIsReportedAndTheLevelStillPlays) {
    LevelFixture f({{"only", 0, 0}}, /*withArt*/ false);
    EXPECT_TRUE(f.log.HasError("ui/topbar"));
    int completes = 0;
    f.level->EventCompleteLevel.Add([&] { ++completes; });
    f.level->Play();
    // There is one point only, so this single find must complete the level even with the mark and
    // star art missing.
    f.Tap(f.Spot(f.B(), 0));
    f.Run(2.5f);
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(f.log.HasError("ui/mark_right"));
    EXPECT_TRUE(f.log.HasError("ui/clue_star"));
}

TEST(LevelTemplate, TheHintButtonWidgetTakesTapsAndHasItsTipPieces) {
    LevelWorld w;
    HintButon& hint = *w.hintButton;
    ASSERT_NE(hint.button, nullptr);
    ASSERT_NE(hint.hintAni, nullptr);
    ASSERT_NE(hint.imageLight, nullptr);
    EXPECT_FALSE(hint.hintAni->enabled());
    EXPECT_FALSE(hint.imageLight->gameObject().activeSelf());
    int clicks = 0;
    hint.button->onClick.Add([&] { ++clicks; });
    w.Tap(hint.transform().position().xy());
    EXPECT_EQ(clicks, 1);
    hint.PlayTip();
    w.Run(1);
    EXPECT_TRUE(hint.hintAni->isPlaying());
}

TEST(LevelTemplate, HotspotSizeComesFromTheBookOutline) {
    LevelWorld w;
    EXPECT_EQ(HotspotSizeFromBook(w.resources), kDefaultHotspotSize) << "no outline: the default";
    w.assets.Write("book/book.json",
                   R"({"bookName": "b", "hotspotSize": [90, 120],
                       "chapters": [{"name": "c", "levelCount": 2}]})");
    // The same resources object is asked before and after the file is written, so a failed lookup
    // must not be remembered. The two numbers are width, then height.
    EXPECT_EQ(HotspotSizeFromBook(w.resources), (Vec2{90, 120}));
}

}  // namespace
}  // namespace qw::game::test
