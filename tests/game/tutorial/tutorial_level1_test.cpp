// The first-level tutorial's steps over a real level: one guide at a time in content order,
// each removed by its find on either picture and followed, after the zoom reset, by the next;
// the zoom guide's pinch turning into a tap once the pictures are zoomed in; the hint prompt
// and the stopped clock after the second find, until the hint button is pressed; the end of
// the tutorial. And that the guides never change how a tap is judged.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/rect_transform.hpp"
#include "game/level/marks.hpp"
#include "tests/game/tutorial/tutorial_fixture.hpp"

namespace qw::game::test {
namespace {

using Names = std::vector<std::string>;

TEST(Tutorial, ShowsTheTapGuideFirstOnBOnlyThenTheZoomGuideOnceThePhotoIsFound) {
    for (bool onA : {true, false}) {
        Guided f;
        EXPECT_EQ(f.tutorial->ShownGuide(), "照片");
        EXPECT_EQ(Look(f.Pair("照片")->viewA), "");  // the hand is on picture B only
        EXPECT_EQ(Look(f.Pair("照片")->viewB), "hand");
        EXPECT_EQ(Look(f.Pair("台灯")->viewB), "");  // waits for its turn

        f.Tap(f.Spot(onA ? f.A() : f.B(), f.IndexOf("照片")));
        EXPECT_EQ(f.Pending(), Names{"台灯"}) << onA;
        f.Run(0.1f);
        EXPECT_EQ(f.tutorial->ShownGuide(), "台灯") << onA;
        EXPECT_EQ(Look(f.Pair("台灯")->viewA), "") << onA;  // the template's pinch is off
        EXPECT_EQ(Look(f.Pair("台灯")->viewB), "pinch") << onA;
        EXPECT_FALSE(f.PromptShown());
    }
}

TEST(Tutorial, TheLampFoundFirstTakesItsGuideAwaySilentlyAndTheTapGuideStays) {
    Guided f;
    f.Find("台灯", false);
    EXPECT_EQ(f.Pending(), Names{"照片"});
    EXPECT_EQ(f.tutorial->ShownGuide(), "照片");
    EXPECT_EQ(Look(f.Pair("照片")->viewB), "hand");
    f.Find("照片");
    EXPECT_TRUE(f.Pending().empty());
    EXPECT_EQ(f.tutorial->ShownGuide(), "");
}

TEST(Tutorial, TheGuidesFollowTheContentOrder) {
    Guided f({kLamp, kBooks, kPhoto});
    EXPECT_EQ(f.Pending(), (Names{"台灯", "照片"}));
    EXPECT_EQ(f.tutorial->ShownGuide(), "台灯");
    EXPECT_EQ(Look(f.Pair("照片")->viewB), "");
}

TEST(Tutorial, TheSecondFindStopsTheClockAndShowsTheHintPromptUntilTheHintButtonIsPressed) {
    struct Case {
        const char* what;
        std::vector<ContentPoint> points;
        Names finds;
        std::string guideLeft;  // the guide still on show with the prompt
    } cases[] = {
        {"the two guided points", FirstLevelPoints(), {"照片", "台灯"}, ""},
        {"two other points", FirstLevelPoints(), {"书本", "挂钟"}, "照片"},
        {"a level without the guided names", {kBooks, kClock, kCat}, {"书本", "挂钟"}, ""},
    };
    for (const Case& c : cases) {
        Guided f(c.points);
        f.Find(c.finds[0]);
        EXPECT_FALSE(f.PromptShown()) << c.what;
        EXPECT_EQ(f.level->state, GameState::Playing) << c.what;
        f.Find(c.finds[1]);
        EXPECT_TRUE(f.PromptShown()) << c.what;
        EXPECT_TRUE(f.hintButton->isPlaying) << c.what;  // the button's tip calls for a tap
        EXPECT_EQ(f.level->state, GameState::Pause) << c.what;
        EXPECT_EQ(f.tutorial->ShownGuide(), c.guideLeft) << c.what;
        const float stopped = f.level->playTime;
        f.Run(3);
        EXPECT_EQ(f.level->playTime, stopped) << c.what;

        f.PressHint();
        EXPECT_FALSE(f.PromptShown()) << c.what;
        EXPECT_FALSE(f.hintButton->isPlaying) << c.what;
        EXPECT_EQ(f.level->state, GameState::Playing) << c.what;
        f.Run(1);
        EXPECT_GT(f.level->playTime, stopped) << c.what;
        // A third find brings no prompt back.
        f.Find("猫");
        EXPECT_FALSE(f.PromptShown()) << c.what;
        EXPECT_NE(f.level->state, GameState::Pause) << c.what;  // Stop when it was the last
    }
}

TEST(Tutorial, TheHintPromptGoesWithTheLastFindAndNeverComesForNothingLeft) {
    Guided f;
    f.Find("书本");
    f.Find("挂钟");
    ASSERT_TRUE(f.PromptShown());
    for (const char* name : {"照片", "台灯", "猫"}) f.Find(name);
    EXPECT_EQ(f.level->state, GameState::Stop);
    EXPECT_FALSE(f.PromptShown());
    EXPECT_FALSE(f.hintButton->isPlaying);

    // A level of two differences: the second find wins it, and there is no hint to point at.
    Guided two({kBooks, kClock});
    two.Find("书本");
    two.Find("挂钟");
    EXPECT_EQ(two.level->state, GameState::Stop);
    EXPECT_FALSE(two.PromptShown());
}

TEST(Tutorial, TheHintPromptWaitsForTheZoomResetAndPausesOnlyARunningLevel) {
    Guided f;
    f.Find("挂钟");
    f.A().pictureT->transform().SetLocalScale({2, 2, 1});
    f.B().pictureT->transform().SetLocalScale({2, 2, 1});
    f.Tap(f.Spot(f.A(), f.IndexOf("书本")));  // near the middle: still in the zoomed frame
    f.Run(0.2f);
    EXPECT_FALSE(f.PromptShown());  // the pictures are still going back to scale 1
    EXPECT_EQ(f.level->state, GameState::Playing);
    f.Run(0.3f);
    EXPECT_TRUE(f.PromptShown());
    EXPECT_EQ(f.level->state, GameState::Pause);

    // Under the pause screen (the level paused by it) the prompt comes without touching it.
    Guided g;
    g.Find("书本");
    g.level->Pause();
    g.Tap(g.Spot(g.A(), g.IndexOf("挂钟")));  // taps are judged in Pause too
    g.Run(0.5f);
    EXPECT_TRUE(g.PromptShown());
    EXPECT_EQ(g.level->state, GameState::Pause);
}

TEST(Tutorial, ZoomingPictureAInTurnsTheZoomGuideOnBIntoATapGuide) {
    Guided f;
    f.Find("照片");
    ASSERT_EQ(Look(f.Pair("台灯")->viewB), "pinch");
    // Two real fingers spread over picture A; B follows A's zoom.
    const Vec2 centre = f.A().transform().position().xy();
    f.Frame([&](Input& in) {
        in.TouchDown(0, centre - Vec2{100, 0});
        in.TouchDown(1, centre + Vec2{100, 0});
    });
    f.Frame();
    f.Frame([&](Input& in) {
        in.TouchMove(0, centre - Vec2{150, 0});
        in.TouchMove(1, centre + Vec2{150, 0});
    });
    f.Frame();
    ASSERT_GT(f.B().pictureT->transform().localScale().x, 1);
    EXPECT_EQ(Look(f.Pair("台灯")->viewB), "hand");
    EXPECT_EQ(Look(f.Pair("台灯")->viewA), "");
    // Zoomed out again, the tap stays: the pinch has done its job.
    f.level->ResetZoom(nullptr);
    f.Run(0.5f);
    EXPECT_EQ(Look(f.Pair("台灯")->viewB), "hand");
}

TEST(Tutorial, EndingItTakesEverythingAwayAndStartingAgainNeverBindsTwice) {
    Guided f;
    f.tutorial->StartTutorial(*f.level);  // again, without an end: nothing piles up
    f.Frame();
    f.tutorial->EndTutorial();
    EXPECT_FALSE(f.tutorial->IsRunning());
    EXPECT_FALSE(f.tutorial->gameObject().activeSelf());
    EXPECT_FALSE(f.PromptShown());
    // Paused by someone else, the level stays paused at a press of the hint button.
    f.level->Pause();
    f.PressHint();
    EXPECT_EQ(f.level->state, GameState::Pause);
    f.level->Resume();
    // Finds no longer reach it; the level plays on as any other.
    f.Find("书本");
    f.Find("挂钟");
    EXPECT_FALSE(f.PromptShown());
    EXPECT_EQ(f.level->state, GameState::Playing);
    f.tutorial->EndTutorial();  // safe when not running
}

TEST(Tutorial, TheLevelGoingAwayDuringTheZoomResetEndsNothingBadly) {
    Guided f;
    f.Find("挂钟");
    f.A().pictureT->transform().SetLocalScale({2, 2, 1});
    f.Tap(f.Spot(f.A(), f.IndexOf("书本")));
    ASSERT_EQ(f.level->findList.size(), 2u);  // the zoom reset before the prompt is under way
    f.tutorial->EndTutorial();
    f.world.Destroy(&f.level->gameObject());
    f.Run(1);
    EXPECT_FALSE(f.PromptShown());
}

TEST(Tutorial, TappingThePromptsTagIsTappingTheHintButton) {
    Guided f;
    int clicks = 0;
    f.hintButton->button->onClick.Add([&] { ++clicks; });
    f.Find("书本");
    f.Find("挂钟");
    ASSERT_TRUE(f.PromptShown());
    GameObject* tag = f.tutorial->hint->Find("tag");
    ASSERT_NE(tag, nullptr);
    f.Tap(tag->transform().position().xy());
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(f.PromptShown());
    EXPECT_EQ(f.level->state, GameState::Playing);
}

// The same taps on the same level, with and without the tutorial: each tap gives the same
// find or the same penalty. Among them a tap on the hand of the tap guide (beside its
// difference), a tap on the difference under the zoom guide, and taps while the tutorial has
// the clock stopped.
TEST(Tutorial, NeverChangesHowATapIsJudged) {
    struct Tap {
        const char* point;  // a difference's hotspot, or nullptr for the offset below
        bool onA;
        Vec2 offset;  // from the photo's hotspot on B when point is nullptr
    };
    const Tap taps[] = {
        {nullptr, false, {-120, -120}},  // the tapping hand's palm, beside the photo
        {"台灯", false, {}},             // under the zoom guide's gesture
        {nullptr, false, {0, 0}},  // the photo, by the fingertip: the second find stops the clock
        {nullptr, false, {0, 0}},  // again: found already, nothing
        {"书本", true, {}},        // a find with the clock stopped
        {nullptr, true, {-300, -20}},  // a wrong tap with the clock stopped
        {"挂钟", false, {}},
        {nullptr, false, {200, 100}},  // wrong again
        {"猫", true, {}},              // the last
    };
    struct Outcome {
        Names found;
        std::size_t wrongMarks;
        int penalties;  // the tap's penalty, in wrong taps of 30 s
    };
    auto play = [&](bool withTutorial) {
        Guided f(FirstLevelPoints(), withTutorial);
        std::vector<Outcome> outcomes;
        for (const Tap& t : taps) {
            const Vec2 at = t.point ? f.Spot(t.onA ? f.A() : f.B(), f.IndexOf(t.point))
                                    : f.Spot(t.onA ? f.A() : f.B(), f.IndexOf("照片")) + t.offset;
            const float before = f.level->playTime;
            f.Tap(at);
            const float penalty = f.level->playTime - before;
            f.Run(0.5f);
            Outcome o;
            for (const DifPoint* p : f.level->findList) o.found.push_back(p->objectName());
            o.wrongMarks = f.level->areaA->items->GetComponentsInChildren<MarkError>().size() +
                           f.level->areaB->items->GetComponentsInChildren<MarkError>().size();
            o.penalties = static_cast<int>(penalty / Level::MinusTimeOnWrong + 0.5f);
            outcomes.push_back(o);
        }
        return outcomes;
    };
    const std::vector<Outcome> plain = play(false);
    const std::vector<Outcome> guided = play(true);
    ASSERT_EQ(plain.size(), guided.size());
    for (std::size_t i = 0; i < plain.size(); ++i) {
        EXPECT_EQ(guided[i].found, plain[i].found) << "tap " << i;
        EXPECT_EQ(guided[i].wrongMarks, plain[i].wrongMarks) << "tap " << i;
        EXPECT_EQ(guided[i].penalties, plain[i].penalties) << "tap " << i;
    }
    EXPECT_EQ(plain.back().found.size(), 5u);
    EXPECT_EQ(plain[0].penalties, 1);  // the palm of the hand is a wrong tap, as it would be
}

}  // namespace
}  // namespace qw::game::test
