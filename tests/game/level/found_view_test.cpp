// The found-clue tray and the clue flight.
#include <gtest/gtest.h>

#include "engine/animation/animator.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/level/collect_clue_ani.hpp"
#include "tests/game/level/level_fixture.hpp"

namespace qw::game::test {
namespace {

// Both backgrounds are checked, so a slot that shows the two at once does not count as found.
bool ShowsFound(const FoundItemView& item) {
    return item.imageFindBg->gameObject().activeSelf() &&
           !item.imageNotFindBg->gameObject().activeSelf();
}

TEST(FoundView, InitMakesOneEmptySlotPerPointInARowAndReplacesTheOldOnes) {
    LevelFixture f;
    FoundView& tray = *f.level->foundView;
    ASSERT_EQ(tray.itemList.size(), 3u);
    EXPECT_EQ(tray.textFound->text, "FOUND(0/3)");

    tray.Init(7);
    f.Frame();
    EXPECT_EQ(tray.textFound->text, "FOUND(0/7)");
    ASSERT_EQ(tray.itemList.size(), 7u);
    EXPECT_EQ(tray.pItem.home()->childCount(), 8u) << "seven slots and the hidden template";
    EXPECT_FALSE(tray.pItem.sample->activeSelf());
    const RectTransform* row = tray.pItem.home()->GetComponent<RectTransform>();
    float lastX = -1e9f;
    for (const FoundItemView* item : tray.itemList) {
        EXPECT_TRUE(item->gameObject().activeInHierarchy());
        EXPECT_FALSE(item->isFind);
        EXPECT_FALSE(ShowsFound(*item));
        const Vec3 p = item->transform().localPosition();
        EXPECT_GT(p.x, lastX) << "slots run left to right in creation order";
        // A slot is taken to reach 50 units to either side of its position, and that whole span
        // must lie inside the row. The 0.01 allows for rounding.
        EXPECT_GE(p.x - 50, row->rect().x - 0.01f);
        EXPECT_LE(p.x + 50, row->rect().x + row->rect().w + 0.01f);
        lastX = p.x;
    }
    // With seven slots the valid indexes are 0 to 6, so this is the first one past the end; it and
    // a negative index both give null.
    EXPECT_EQ(tray.GetClue(7), nullptr);
    EXPECT_EQ(tray.GetClue(-1), nullptr);

    // The slot is chosen by index, not by how many are already filled, so slot 0 stays empty and
    // the count goes to 1. A null second argument is accepted.
    tray.AddFoud(2, nullptr);
    EXPECT_TRUE(ShowsFound(*tray.itemList[2]));
    EXPECT_FALSE(tray.itemList[0]->isFind);
    EXPECT_EQ(tray.textFound->text, "FOUND(1/7)");

    tray.Init(0);
    // The old slots are counted after a frame has passed, which gives their destruction time to
    // take effect.
    f.Frame();
    EXPECT_TRUE(tray.itemList.empty());
    EXPECT_EQ(tray.textFound->text, "FOUND(0/0)");
    EXPECT_EQ(tray.pItem.home()->childCount(), 1u) << "the old slots are destroyed";
}

TEST(FoundView, PointsWithAndWithoutAClueSpriteFillTheirSlotsAlike) {
    LevelFixture f({{"key", -2, 1, true, "ui/clue_star"}, {"plain", 2, -1}});
    ASSERT_TRUE(f.Point(0)->isKeyClue());
    f.level->Play();
    f.Tap(f.Spot(f.A(), 0));
    f.Tap(f.Spot(f.B(), 1));
    // Long enough for a flight of 1.0 s and its burst, since a slot fills when the burst reports
    // the arrival.
    f.Run(2);
    EXPECT_EQ(f.TrayFound(), 2);
    EXPECT_EQ(f.level->foundView->textFound->text, "FOUND(2/2)");
}

// A flight of its own, outside a level.
struct FlightFixture : LevelWorld {
    CollectClueAni* flight = nullptr;
    int arrivals = 0;
    Vec3 from{200, 300, 0}, to{800, 100, 0};

    FlightFixture() {
        flight = MakeCollectClueAniTemplate()
                     .Instantiate(canvas->gameObject(), false)
                     ->GetComponent<CollectClueAni>();
        flight->Play(from, to, true, [this] { ++arrivals; });
    }
    EffectMovingStar& star() const { return *flight->movingStar; }
};

TEST(ClueFlight, TheStarGrowsItsSparksNearTheSlotAndBurstsOnArrival) {
    FlightFixture f;
    EXPECT_TRUE(f.flight->gameObject().activeInHierarchy());
    EXPECT_EQ(f.flight->transform().position(), f.from);
    EXPECT_FLOAT_EQ(f.star().distance, (f.to - f.from).Length());
    EXPECT_EQ(f.Sounds(), std::vector<std::string>{"sound/find"});

    // Half the time covers three quarters of the way, as a quadratic ease-out does: 1 - 0.5 * 0.5
    // = 0.75. Growth depends on the distance left, so the sparks are still at 0 here.
    f.Run(0.5f);
    EXPECT_EQ(f.star().spark2->localScale().x, 0) << "three quarters of the way: no spark yet";
    EXPECT_EQ(f.star().hit1->localScale().x, 0);
    EXPECT_FALSE(f.star().anim->enabled());

    f.Run(0.5f);
    EXPECT_EQ(f.flight->transform().position(), f.to) << "1.0 s of flight";
    f.Frame();
    EXPECT_NEAR(f.star().spark2->localScale().x, 32, 0.05f) << "full size on arrival";
    EXPECT_NEAR(f.star().hit1->localScale().x, 1, 0.01f);
    EXPECT_TRUE(f.star().hasShownExplsion);
    EXPECT_TRUE(f.star().anim->enabled()) << "the burst starts on the frame the star arrives";
    EXPECT_EQ(f.arrivals, 0) << "the slot fills when the burst reports it, not before";

    f.Run(0.2f);
    EXPECT_EQ(f.arrivals, 1);
    // Taken while the flight still exists. After the next run flight and star() point to a
    // destroyed object, so from there on the test reads the handle and its own counter.
    const Handle<GameObject> obj(&f.flight->gameObject());
    f.Run(1);
    EXPECT_EQ(f.arrivals, 1);
    EXPECT_FALSE(obj) << "the flight goes once its burst is over";
}

TEST(ClueFlight, AStarStartingOnItsSlotStillBurstsAndReportsItsArrival) {
    LevelWorld w;
    auto* flight = MakeCollectClueAniTemplate()
                       .Instantiate(w.canvas->gameObject(), false)
                       ->GetComponent<CollectClueAni>();
    int arrivals = 0;
    // With equal ends the whole distance is 0, so no approach can set off the burst. Its report
    // comes within 0.3 s, well before the 1.0 s of a normal flight, so it does not wait for the
    // flight time to run out.
    flight->Play({400, 400, 0}, {400, 400, 0}, false, [&] { ++arrivals; });
    w.Run(0.3f);
    EXPECT_EQ(arrivals, 1);
}

}  // namespace
}  // namespace qw::game::test
