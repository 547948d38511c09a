// Zoom and pan of the pictures by real fingers: the bounds of scale and position, the point
// under the fingers staying put, the other picture following, and the level's zoom reset.
#include <gtest/gtest.h>

#include "engine/ui/rect_transform.hpp"
#include "game/level/picture_touch.hpp"
#include "tests/game/level/level_fixture.hpp"

namespace qw::game::test {
namespace {

Transform& Frame(PictureArea& area) {
    return area.pictureT->transform();
}

// Two fingers about centre, spread apart by `from` pixels, then moved to `to` pixels apart in
// one frame and held there.
void Pinch(LevelFixture& f, Vec2 centre, float from, float to) {
    f.Frame([&](Input& in) {
        in.TouchDown(0, centre - Vec2{from / 2, 0});
        in.TouchDown(1, centre + Vec2{from / 2, 0});
    });
    f.Frame();
    f.Frame([&](Input& in) {
        in.TouchMove(0, centre - Vec2{to / 2, 0});
        in.TouchMove(1, centre + Vec2{to / 2, 0});
    });
}
void Lift(LevelFixture& f) {
    f.Frame([&](Input& in) {
        for (const Touch& t : std::vector<Touch>(in.touches()))
            if (t.IsDown()) in.TouchUp(t.fingerId, t.position);
    });
    f.Frame();
}

TEST(Zoom, PinchScalesBetweenOneAndTwo) {
    struct Case {
        float startScale;
        float ratio;
        float scale;
    };
    const Case cases[] = {
        {1, 0.9f, 1},      // pinching in on an unzoomed picture changes nothing
        {1, 1.5f, 1.5f},   // zooms
        {1.9f, 1.2f, 2},   // stops at exactly double size
        {1.05f, 0.9f, 1},  // snaps straight back to 1 and the centre
    };
    for (const Case& c : cases) {
        LevelFixture f;
        Frame(f.A()).SetLocalScale(Vec3::One() * c.startScale);
        Frame(f.A()).SetLocalPosition({c.startScale > 1 ? 3.f : 0.f, 0, 0});
        const Vec2 centre = f.A().transform().position().xy();
        Pinch(f, centre, 200, 200 * c.ratio);
        const std::string where = std::to_string(c.startScale) + " x " + std::to_string(c.ratio);
        EXPECT_FLOAT_EQ(Frame(f.A()).localScale().x, c.scale) << where;
        EXPECT_FLOAT_EQ(Frame(f.A()).localScale().y, c.scale) << where;
        if (c.scale == 1) {
            EXPECT_EQ(Frame(f.A()).localPosition(), (Vec3{0, 0, 0})) << where;
        }
        Lift(f);
        EXPECT_TRUE(f.level->findList.empty()) << where;
        EXPECT_FLOAT_EQ(f.level->playTime, 0) << where << ": the pinch is no wrong tap";
    }
}

TEST(Zoom, ThePointUnderTheFingersStaysUnderThem) {
    LevelFixture f;
    const Vec2 centre = f.A().transform().position().xy() + Vec2{100, 40};
    const Vec3 under = Frame(f.A()).InverseTransformPoint({centre.x, centre.y, 0});
    Pinch(f, centre, 200, 300);
    ASSERT_FLOAT_EQ(Frame(f.A()).localScale().x, 1.5f);
    const Vec3 now = Frame(f.A()).TransformPoint(under);
    EXPECT_NEAR(now.x, centre.x, 0.01f);
    EXPECT_NEAR(now.y, centre.y, 0.01f);
}

TEST(Zoom, DraggingMovesOnlyAZoomedPictureAndOnlyWithinItsFrame) {
    {
        LevelFixture f;
        f.level->Play();
        f.Slide(f.Empty(f.A()), {{40, 0}, {40, 30}});
        EXPECT_EQ(Frame(f.A()).localPosition(), (Vec3{0, 0, 0})) << "an unzoomed picture stays";
    }
    {
        LevelFixture f;
        Frame(f.A()).SetLocalScale({2, 2, 2});
        f.Slide(f.A().transform().position().xy(), {{300, 0}, {300, 0}, {300, 500}});
        // At scale 2 the picture moves by half its size at most: its left edge at the frame's.
        EXPECT_FLOAT_EQ(Frame(f.A()).localPosition().x, 520);
        EXPECT_FLOAT_EQ(Frame(f.A()).localPosition().y, 390);
        EXPECT_FLOAT_EQ(f.A().pictureT->GetComponent<PictureTouch>()->pictureSize.x, 1040);
    }
}

TEST(Zoom, TheOtherPictureFollowsTheOneTouchedFirst) {
    LevelFixture f;
    const Vec2 centreA = f.A().transform().position().xy();
    Pinch(f, centreA, 200, 300);
    auto* syncA = f.A().pictureT->GetComponent<PictureSyncTransform>();
    auto* syncB = f.B().pictureT->GetComponent<PictureSyncTransform>();
    EXPECT_TRUE(syncA->isSelected);
    f.Frame();
    EXPECT_EQ(Frame(f.B()).localScale(), Frame(f.A()).localScale());
    EXPECT_EQ(Frame(f.B()).localPosition(), Frame(f.A()).localPosition());

    // A third finger on B while A is still held does not make B a driver.
    const Vec2 onB = f.B().transform().position().xy();
    f.Frame([&](Input& in) { in.TouchDown(2, onB); });
    f.Frame([&](Input& in) { in.TouchMove(2, onB + Vec2{60, 0}); });
    EXPECT_FALSE(syncB->isSelected);
    EXPECT_TRUE(syncA->isSelected);
    f.Frame();
    EXPECT_EQ(Frame(f.B()).localPosition(), Frame(f.A()).localPosition());
    Lift(f);
    EXPECT_FALSE(syncA->isSelected);
    EXPECT_FALSE(syncB->isSelected);
}

TEST(Zoom, ResetZoomBringsBothPicturesBackIn0_4s) {
    LevelFixture f;
    for (PictureArea* area : {&f.A(), &f.B()}) {
        Frame(*area).SetLocalScale({2, 2, 2});
        Frame(*area).SetLocalPosition({-200, 100, 0});
    }
    int done = 0;
    f.level->ResetZoom([&] { ++done; });
    f.Run(0.4f - kDt);
    EXPECT_EQ(done, 0);
    EXPECT_GT(Frame(f.A()).localScale().x, 1);
    f.Frame();
    EXPECT_EQ(done, 1);
    for (PictureArea* area : {&f.A(), &f.B()}) {
        EXPECT_EQ(Frame(*area).localScale(), Vec3::One());
        EXPECT_EQ(Frame(*area).localPosition(), (Vec3{0, 0, 0}));
    }

    int atOnce = 0;
    Frame(f.A()).SetLocalScale(Vec3::One() * 1.0005f);
    f.level->ResetZoom([&] { ++atOnce; });
    EXPECT_EQ(atOnce, 1) << "within 0.001 of 1 counts as unzoomed";
    f.level->ResetZoom(nullptr);
}

}  // namespace
}  // namespace qw::game::test
