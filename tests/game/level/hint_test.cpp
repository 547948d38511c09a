// Hints and marks: CanHint, the hint's light and magnifier, the picture it goes to, its removal
// by the next find, the circle of a find and the hint button's tip.
#include <gtest/gtest.h>

#include "engine/animation/animator.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "game/level/hint_ani.hpp"
#include "game/level/marks.hpp"
#include "tests/game/level/level_fixture.hpp"

namespace qw::game::test {
namespace {

// Searches the scene instead of asking curHintAni, so a hint left behind after the level has moved
// on to another would still be counted.
std::vector<HintAni*> Hints(const LevelFixture& f) {
    return f.level->pHintAni.home()->GetComponentsInChildren<HintAni>();
}
// Gives null when there is no current hint or its magnifier is gone. The pointer is good until the
// next find or hint, so tests that look at it later keep a Handle.
GameObject* Magnifier(const LevelFixture& f) {
    HintAni* hint = f.level->curHintAni.get();
    return hint ? hint->magnifiler.get() : nullptr;
}

TEST(Hint, TheLightTravelsToTheFirstPointNotFoundAndLeavesAMagnifierInThePictureTops) {
    LevelFixture f;
    f.level->Play();
    // Finding point 0 first makes the hint skip it; otherwise the test could not tell the first
    // point from the first one not found.
    f.Tap(f.Spot(f.A(), 0));
    ASSERT_TRUE(f.level->CanHint());
    f.level->Hint(2);
    EXPECT_FALSE(f.level->CanHint()) << "an unzoomed picture: the hint starts at once";
    ASSERT_EQ(Hints(f).size(), 1u);
    HintAni* hint = f.level->curHintAni.get();
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(f.Sounds().back(), "sound/hint");
    GameObject* magnifier = Magnifier(f);
    ASSERT_NE(magnifier, nullptr);
    EXPECT_FALSE(magnifier->activeSelf()) << "hidden while the light travels";
    EXPECT_TRUE(hint->imageLight->gameObject().activeSelf());
    EXPECT_EQ(hint->imageLight->transform().position().xy(),
              f.hintButton->transform().position().xy())
        << "the light starts at the hint button";

    f.Run(1.0f);
    EXPECT_TRUE(magnifier->activeSelf());
    EXPECT_FALSE(hint->imageLight->gameObject().activeSelf());
    // The first point of the content not found is point 1; Hint(2) shows it on picture B.
    EXPECT_EQ(magnifier->parent(), f.B().tops);
    EXPECT_EQ(magnifier->transform().position().xy(), f.Spot(f.B(), 1));
    EXPECT_FALSE(f.level->CanHint()) << "the hint stays until the next find";

    // It follows the picture's zoom and pan from now on.
    f.B().pictureT->transform().SetLocalScale({2, 2, 2});
    // No frame runs between this change and the check, so the magnifier keeps to its spot by
    // sitting inside the picture's own hierarchy, not through an update of its own.
    f.B().pictureT->transform().SetLocalPosition({100, 0, 0});
    EXPECT_EQ(magnifier->transform().position().xy(), f.Spot(f.B(), 1));

    const Handle<GameObject> gone(magnifier);
    f.B().pictureT->transform().SetLocalScale({1, 1, 1});
    f.B().pictureT->transform().SetLocalPosition({0, 0, 0});
    f.Tap(f.Spot(f.A(), 2));  // a find of another point removes the hint too
    // The handle is read one frame after the find, when the destruction has taken effect.
    f.Frame();
    EXPECT_FALSE(gone);
    EXPECT_TRUE(Hints(f).empty());
    EXPECT_TRUE(f.level->CanHint());
}

TEST(Hint, PicPosChoosesThePicture) {
    struct Case {
        int picPos;
        bool onA, onB;  // which pictures it may use over several draws
    };
    // 1 means picture A, 2 means picture B and 0 leaves the choice to the random generator.
    for (const Case c : {Case{1, true, false}, Case{2, false, true}, Case{0, true, true}}) {
        bool sawA = false, sawB = false;
        // Fixed seeds keep the draws repeatable. Over eight of them the flags add up, so 0 must
        // reach both pictures at least once, while 1 and 2 must not reach the other one even once.
        for (std::uint64_t seed = 1; seed <= 8; ++seed) {
            LevelFixture f;
            // Seeded before Hint, so that the seed governs the choice of picture.
            f.world.random().Seed(seed);
            f.level->Hint(c.picPos);
            f.Run(1.0f);
            GameObject* magnifier = Magnifier(f);
            ASSERT_NE(magnifier, nullptr);
            sawA = sawA || magnifier->parent() == f.A().tops;
            sawB = sawB || magnifier->parent() == f.B().tops;
        }
        EXPECT_EQ(sawA, c.onA) << "picPos " << c.picPos;
        EXPECT_EQ(sawB, c.onB) << "picPos " << c.picPos;
    }
}

TEST(Hint, AZoomedPictureIsResetBeforeTheLightStarts) {
    LevelFixture f;
    // Both pictures are zoomed although the hint goes to A, because the reset has to cover the
    // pair.
    for (PictureArea* area : {&f.A(), &f.B()}) {
        area->pictureT->transform().SetLocalScale({2, 2, 2});
        area->pictureT->transform().SetLocalPosition({300, -100, 0});
    }
    f.level->Hint(1);
    // Stops one frame short of the 0.4 s reset. CanHint still answers true at this point, since no
    // hint exists until the light starts in the next frame.
    f.Run(0.4f - kDt);
    EXPECT_TRUE(Hints(f).empty()) << "no light while the pictures go back";
    EXPECT_TRUE(f.level->CanHint());
    f.Frame();
    ASSERT_EQ(Hints(f).size(), 1u);
    EXPECT_EQ(f.A().pictureT->transform().localScale(), Vec3::One());
    EXPECT_EQ(f.B().pictureT->transform().localPosition(), (Vec3{0, 0, 0}));
    f.Run(1.0f);
    EXPECT_EQ(Magnifier(f)->transform().position().xy(), f.Spot(f.A(), 0));
}

TEST(Hint, AFindDuringTheLightsTravelRemovesLightAndMagnifierForGood) {
    LevelFixture f;
    f.level->Play();
    f.level->Hint(1);
    ASSERT_EQ(Hints(f).size(), 1u);
    // The magnifier is created hidden together with the light, so it can be held before the light
    // arrives.
    const Handle<GameObject> magnifier(Magnifier(f));
    // Half a second is still within the light's travel. The full second after the tap would be
    // enough for the light to arrive if the find had not removed it.
    f.Run(0.5f);
    f.Tap(f.Spot(f.B(), 1));
    f.Run(1.0f);
    EXPECT_TRUE(Hints(f).empty());
    EXPECT_FALSE(magnifier);
    EXPECT_EQ(f.A().tops->childCount(), 0u) << "the level's callback never ran for the gone hint";
    EXPECT_TRUE(f.level->CanHint());
}

TEST(Hint, WithEveryPointFoundAHintOnlyResetsTheZoom) {
    LevelFixture f({{"only", 0, 0}});
    f.level->Play();
    f.Tap(f.Spot(f.A(), 0));
    // False here because nothing is left to find, not because a hint is showing.
    EXPECT_FALSE(f.level->CanHint());
    f.A().pictureT->transform().SetLocalScale({2, 2, 2});
    f.level->Hint(0);
    // Outlasts the 0.4 s reset and the light's travel, so a hint that started late would show up
    // in the check.
    f.Run(1.5f);
    EXPECT_TRUE(Hints(f).empty());
    EXPECT_EQ(f.A().pictureT->transform().localScale(), Vec3::One());
}

TEST(Hint, ASecondHintReplacesTheFirstSoNoMagnifierIsLeftBehind) {
    LevelFixture f;
    f.level->Hint(1);
    f.Run(1.0f);
    const Handle<GameObject> first(Magnifier(f));
    f.level->Hint(2);  // asked again without checking CanHint
    f.Run(1.0f);
    EXPECT_FALSE(first);
    EXPECT_EQ(Hints(f).size(), 1u);
    f.level->Play();
    f.Tap(f.Spot(f.A(), 2));
    f.Frame();
    // The first hint went to A and the second to B, so both tops are added up to catch a leftover
    // on either.
    EXPECT_EQ(f.A().tops->childCount() + f.B().tops->childCount(), 0u);
}

TEST(Marks, TheCircleOfAFindIsCompleteOnBothPictures0_3sAfterTheTap) {
    LevelFixture f;
    f.level->Play();
    f.Tap(f.Spot(f.A(), 1));
    auto marks = f.A().items->GetComponentsInChildren<MarkRight>();
    const auto onB = f.B().items->GetComponentsInChildren<MarkRight>();
    ASSERT_EQ(marks.size(), 1u);
    ASSERT_EQ(onB.size(), 1u);
    // Joins the circles of both pictures in one list, so the fill checks below cover the pair.
    marks.push_back(onB[0]);
    // Tap has already used part of the 0.3 s. Two frames short of 0.3 s after it returns the
    // circle is still open, and one frame later it is exactly full.
    f.Run(0.3f - 2 * kDt);
    for (const MarkRight* m : marks) EXPECT_LT(m->image->fillAmount, 1);
    f.Frame();
    for (const MarkRight* m : marks) EXPECT_EQ(m->image->fillAmount, 1);
    f.Run(5);
    EXPECT_EQ(f.A().items->GetComponentsInChildren<MarkRight>().size(), 1u) << "circles stay";
}

TEST(HintButton, TheTipStartsAfter20IdleSecondsOrAWrongTapAndStopsAtAFind) {
    LevelFixture f;
    HintButon& tip = *f.hintButton;
    f.level->Play();
    EXPECT_FALSE(tip.isPlaying);
    EXPECT_FALSE(tip.imageLight->gameObject().activeSelf());
    // The two waits of 19 s add up to 38 s without a tip, because the tap between them sets the
    // count back. The further 1.1 s brings it to 20.1 s, just over the limit.
    f.Run(19);
    f.Tap({540, 90});  // a tap anywhere, even one that does nothing, restarts the count
    f.Run(19);
    EXPECT_FALSE(tip.isPlaying);
    f.Run(1.1f);
    EXPECT_TRUE(tip.isPlaying) << "20 s without a tap";
    EXPECT_TRUE(tip.hintAni->enabled());
    EXPECT_TRUE(tip.imageLight->gameObject().activeSelf());
    // Gives the wiggle time to turn the button away from 0; right at the start the rotation could
    // still be 0.
    f.Run(0.1f);
    EXPECT_NE(tip.button->transform().localRotation(), 0) << "the button wiggles";
    f.Tap({540, 90});
    EXPECT_TRUE(tip.isPlaying) << "taps do not stop the tip";

    f.Tap(f.Spot(f.A(), 0));
    EXPECT_FALSE(tip.isPlaying);
    EXPECT_FALSE(tip.hintAni->enabled());
    EXPECT_FALSE(tip.imageLight->gameObject().activeSelf());
    // The wiggle may be cut off at any angle, so the stop has to put the button upright again.
    EXPECT_EQ(tip.button->transform().localRotation(), 0);

    f.Tap(f.Empty(f.B()));
    EXPECT_TRUE(tip.isPlaying) << "a wrong tap starts it at once";
    f.Tap(f.Spot(f.B(), 1));
    EXPECT_FALSE(tip.isPlaying);
    // One frame is allowed because the count may already have run on within the tap that reset it.
    EXPECT_LE(tip.waitTapTime, kDt) << "the idle count starts again from 0";
}

}  // namespace
}  // namespace qw::game::test
