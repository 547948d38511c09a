// The desktop's zoom and pan: the mouse wheel and a trackpad's pinch zoom the picture under the
// pointer about that point within the pinch's bounds, the other picture following; a drag with
// the mouse pans a zoomed picture and is no tap, while a click still is.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/level/picture_touch.hpp"
#include "tests/game/level/level_fixture.hpp"

namespace qw::game::test {
namespace {

Transform& Frame(PictureArea& area) {
    return area.pictureT->transform();
}

void Wheel(LevelFixture& f, Vec2 at, float steps) {
    f.Frame([&](Input& in) {
        in.MouseMove(at);
        in.MouseScroll(steps);
    });
}

TEST(DesktopZoom, TheWheelZoomsThePictureUnderThePointerWithinThePinchBounds) {
    struct Case {
        const char* what;
        float startScale;
        float steps;
        float scale;
    } cases[] = {
        {"a step away", 1, 1, PictureTouch::kWheelStepScale},
        {"three steps", 1, 3, std::pow(PictureTouch::kWheelStepScale, 3.f)},
        {"a smooth half step", 1, 0.5f, std::sqrt(PictureTouch::kWheelStepScale)},
        {"far past double size", 1, 20, 2},
        {"toward the user when not zoomed", 1, -2, 1},
        {"back down from 1.8", 1.8f, -1, 1.8f / PictureTouch::kWheelStepScale},
        {"all the way back", 1.8f, -10, 1},
    };
    for (const Case& c : cases) {
        LevelFixture f;
        Frame(f.A()).SetLocalScale(Vec3::One() * c.startScale);
        Wheel(f, f.A().transform().position().xy(), c.steps);
        EXPECT_NEAR(Frame(f.A()).localScale().x, c.scale, 1e-4f) << c.what;
        EXPECT_NEAR(Frame(f.B()).localScale().x, c.scale, 1e-4f) << c.what << ": B follows";
        if (c.scale == 1) {
            EXPECT_EQ(Frame(f.A()).localPosition(), (Vec3{0, 0, 0})) << c.what;
        }
    }
}

TEST(DesktopZoom, ThePointUnderThePointerStaysUnderItAndTheOtherPictureShowsTheSamePart) {
    for (bool overB : {false, true}) {
        LevelFixture f;
        PictureArea& zoomed = overB ? f.B() : f.A();
        PictureArea& other = overB ? f.A() : f.B();
        const Vec2 at = zoomed.transform().position().xy() + Vec2{120, -60};
        const Vec3 under = Frame(zoomed).InverseTransformPoint({at.x, at.y, 0});
        Wheel(f, at, 2);
        const Vec3 now = Frame(zoomed).TransformPoint(under);
        EXPECT_NEAR(now.x, at.x, 0.01f) << overB;
        EXPECT_NEAR(now.y, at.y, 0.01f) << overB;
        f.Frame();
        EXPECT_EQ(Frame(other).localPosition(), Frame(zoomed).localPosition()) << overB;
        EXPECT_EQ(Frame(other).localScale(), Frame(zoomed).localScale()) << overB;
    }
}

TEST(DesktopZoom, ATrackpadPinchZoomsAsTheWheelDoes) {
    LevelFixture f;
    f.Frame([&](Input& in) {
        in.MouseMove(f.B().transform().position().xy());
        in.PointerZoom(1.5f);
    });
    EXPECT_FLOAT_EQ(Frame(f.B()).localScale().x, 1.5f);
    EXPECT_FLOAT_EQ(Frame(f.A()).localScale().x, 1.5f);
}

TEST(DesktopZoom, TheWheelOffThePicturesOrThroughAScreenOverThemZoomsNothing) {
    LevelFixture f;
    Wheel(f, {540, 1910}, 3);  // the top bar
    EXPECT_FLOAT_EQ(Frame(f.A()).localScale().x, 1);
    // A dialog over the level: the picture under it stays as it is.
    GameObject* dialog = CreateUiObject(f.canvas->gameObject(), "dialog");
    auto* rt = dialog->GetComponent<RectTransform>();
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetSizeDelta({0, 0});
    dialog->AddComponent<Image>();
    Wheel(f, f.A().transform().position().xy(), 3);
    EXPECT_FLOAT_EQ(Frame(f.A()).localScale().x, 1);
    EXPECT_FLOAT_EQ(Frame(f.B()).localScale().x, 1);
}

TEST(DesktopZoom, AMouseDragPansAZoomedPictureAndIsNoTapWhileAClickIs) {
    LevelFixture f;
    f.level->Play();
    const Vec2 start = f.Empty(f.A());
    Wheel(f, start, 4);
    const Vec3 before = Frame(f.A()).localPosition();
    // Down, moved in two frames, up: a drag.
    f.Frame([&](Input& in) { in.MouseButton(start, true); });
    f.Frame([&](Input& in) { in.MouseMove(start + Vec2{40, 0}); });
    f.Frame([&](Input& in) { in.MouseMove(start + Vec2{80, 0}); });
    f.Frame([&](Input& in) { in.MouseButton(start + Vec2{80, 0}, false); });
    EXPECT_NEAR(Frame(f.A()).localPosition().x - before.x, 80, 0.5f) << "panned with the mouse";
    EXPECT_EQ(Frame(f.B()).localPosition(), Frame(f.A()).localPosition());
    EXPECT_LT(f.level->playTime, 1) << "no wrong tap";

    // The same with the whole move in the frame of the release.
    const Vec2 p = f.Empty(f.A());
    f.Frame([&](Input& in) { in.MouseButton(p, true); });
    f.Frame([&](Input& in) { in.MouseButton(p + Vec2{-60, 0}, false); });
    EXPECT_LT(f.level->playTime, 1) << "a quick drag is no wrong tap either";

    // A click on a difference still finds it.
    const Vec2 spot = f.Spot(f.A(), 0);
    f.Frame([&](Input& in) { in.MouseButton(spot, true); });
    f.Frame([&](Input& in) { in.MouseButton(spot, false); });
    EXPECT_EQ(f.level->findList.size(), 1u);
}

}  // namespace
}  // namespace qw::game::test
