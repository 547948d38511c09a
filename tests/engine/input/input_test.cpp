#include "engine/input/input.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <vector>

namespace qw {
namespace {

struct Seen {
    TouchPhase phase;
    Vec2 position, delta;
    bool operator==(const Seen&) const = default;
};

// Runs frames of one touch (id 7) and reports what each frame shows of it.
std::vector<Seen> RunTouch(const std::vector<std::function<void(Input&)>>& frames, int extra = 1) {
    Input in;
    std::vector<Seen> seen;
    auto look = [&] {
        if (const Touch* t = in.FindTouch(7))
            seen.push_back({t->phase, t->position, t->deltaPosition});
    };
    for (const auto& feed : frames) {
        in.BeginFrame();
        feed(in);
        look();
    }
    for (int i = 0; i < extra; ++i) {
        in.BeginFrame();
        look();
    }
    return seen;
}

using P = TouchPhase;

TEST(InputTouches, GoThroughTheirPhasesFrameByFrame) {
    const auto seen = RunTouch({
        [](Input& in) {
            in.TouchDown(7, {10, 10});
        },
        [](Input& in) {
            in.TouchMove(7, {14, 10});
            in.TouchMove(7, {16, 13});
        },
        [](Input&) {},
        [](Input& in) {
            in.TouchUp(7, {16, 15});
        },
    });
    EXPECT_EQ(seen, (std::vector<Seen>{{P::Began, {10, 10}, {0, 0}},
                                       {P::Moved, {16, 13}, {6, 3}},
                                       {P::Stationary, {16, 13}, {0, 0}},
                                       {P::Ended, {16, 15}, {0, 2}}}));  // then gone
}

TEST(InputTouches, EventsOfOneFrameThatWouldHideAPressShowInLaterFrames) {
    // Down, slide and up before the next frame: the press is where the finger landed, and
    // the whole slide still shows as movement.
    EXPECT_EQ(RunTouch({[](Input& in) {
                           in.TouchDown(7, {10, 10});
                           in.TouchMove(7, {20, 10});
                           in.TouchMove(7, {30, 10});
                           in.TouchUp(7, {30, 12});
                       }},
                       2),
              (std::vector<Seen>{{P::Began, {10, 10}, {0, 0}}, {P::Ended, {30, 12}, {20, 2}}}));

    // Up and down again in one frame: the old touch ends, the new one begins next frame.
    EXPECT_EQ(RunTouch({[](Input& in) {
                            in.TouchDown(7, {10, 10});
                        },
                        [](Input& in) {
                            in.TouchUp(7, {10, 10});
                            in.TouchDown(7, {50, 50});
                            in.TouchUp(7, {50, 50});
                        }},
                       3),
              (std::vector<Seen>{{P::Began, {10, 10}, {0, 0}},
                                 {P::Ended, {10, 10}, {0, 0}},
                                 {P::Began, {50, 50}, {0, 0}},
                                 {P::Ended, {50, 50}, {0, 0}}}));
}

TEST(InputTouches, UnknownTouchesAndRepeatedPressesAreHarmless) {
    const auto seen = RunTouch({
        [](Input& in) {
            in.TouchMove(7, {1, 1});  // never went down
            in.TouchUp(7, {1, 1});
        },
        [](Input& in) {
            in.TouchDown(7, {10, 10});
        },
        [](Input& in) {
            in.TouchDown(7, {12, 10});
        },  // a second press of a held finger moves it
    });
    EXPECT_EQ(seen, (std::vector<Seen>{{P::Began, {10, 10}, {0, 0}},
                                       {P::Moved, {12, 10}, {2, 0}},
                                       {P::Stationary, {12, 10}, {0, 0}}}));
}

TEST(InputTouches, AreListedInTheOrderTheyWentDown) {
    Input in;
    in.BeginFrame();
    in.TouchDown(5, {0, 0});
    in.TouchDown(2, {1, 1});
    in.BeginFrame();
    in.TouchUp(5, {0, 0});
    ASSERT_EQ(in.touchCount(), 2);
    EXPECT_EQ(in.GetTouch(0).fingerId, 5);
    EXPECT_EQ(in.GetTouch(1).fingerId, 2);
    EXPECT_EQ(in.touchesDown(), 1);
    in.BeginFrame();
    EXPECT_EQ(in.touchCount(), 1);
}

TEST(InputTouches, CancellingAllEndsHeldTouchesAndDropsWhatWasHeldBack) {
    Input in;
    in.BeginFrame();
    in.TouchDown(1, {0, 0});
    in.BeginFrame();
    in.TouchDown(2, {5, 5});
    in.TouchUp(2, {5, 5});  // held back for the next frame
    in.CancelAllTouches();
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Canceled);
    in.BeginFrame();
    EXPECT_EQ(in.touchCount(), 0);
}

TEST(InputMouse, ReportsButtonEdgesMovementAndNoTouches) {
    Input in;
    in.BeginFrame();
    in.MouseMove({100, 100});
    in.MouseButton({100, 100}, true);
    EXPECT_TRUE(in.GetMouseButtonDown(0));
    EXPECT_TRUE(in.GetMouseButton(0));
    EXPECT_TRUE(in.AnyPointerWentDown());
    EXPECT_EQ(in.touchCount(), 0);

    in.BeginFrame();
    in.MouseMove({110, 95});
    EXPECT_FALSE(in.GetMouseButtonDown(0));
    EXPECT_TRUE(in.GetMouseButton(0));
    EXPECT_EQ(in.mouseDelta(), (Vec2{10, -5}));
    EXPECT_FALSE(in.AnyPointerWentDown());

    in.BeginFrame();
    in.MouseButton({110, 95}, false);
    EXPECT_TRUE(in.GetMouseButtonUp(0));
    EXPECT_FALSE(in.GetMouseButton(0));
    EXPECT_EQ(in.mouseDelta(), (Vec2{0, 0}));
}

TEST(InputMouse, AClickWithinOneFrameIsDownThenUp) {
    Input in;
    in.BeginFrame();
    in.MouseButton({40, 40}, true);
    in.MouseMove({45, 40});
    in.MouseButton({45, 40}, false);
    EXPECT_TRUE(in.GetMouseButtonDown(0));
    EXPECT_EQ(in.mousePosition(), (Vec2{40, 40}));  // pressed here
    in.BeginFrame();
    EXPECT_TRUE(in.GetMouseButtonUp(0));
    EXPECT_FALSE(in.GetMouseButtonDown(0));
    EXPECT_EQ(in.mousePosition(), (Vec2{45, 40}));
    in.BeginFrame();
    EXPECT_FALSE(in.GetMouseButtonUp(0));
}

TEST(InputPointers, AnyPointerWentDownCountsFingersButNotOtherMouseButtons) {
    Input in;
    in.BeginFrame();
    in.MouseButton({0, 0}, true, 1);
    EXPECT_FALSE(in.AnyPointerWentDown());
    in.BeginFrame();
    in.TouchDown(0, {3, 3});
    EXPECT_TRUE(in.AnyPointerWentDown());
    EXPECT_FALSE(in.GetMouseButtonDown(0));
}

TEST(InputMouse, WheelPinchAndBackAddUpOverTheirFrameOnly) {
    Input input;
    input.BeginFrame();
    EXPECT_EQ(input.mouseScroll(), 0);
    EXPECT_EQ(input.pointerZoom(), 1);
    EXPECT_FALSE(input.backPressed());
    input.MouseScroll(1);
    input.MouseScroll(0.5f);
    input.PointerZoom(1.25f);
    input.PointerZoom(1.2f);
    input.PointerZoom(0);  // nonsense from a driver is dropped
    input.PointerZoom(-2);
    input.MouseScroll(std::numeric_limits<float>::quiet_NaN());
    input.BackPressed();
    EXPECT_EQ(input.mouseScroll(), 1.5f);
    EXPECT_FLOAT_EQ(input.pointerZoom(), 1.5f);
    EXPECT_TRUE(input.backPressed());
    EXPECT_EQ(input.touchCount(), 0);
    input.BeginFrame();
    EXPECT_EQ(input.mouseScroll(), 0);
    EXPECT_EQ(input.pointerZoom(), 1);
    EXPECT_FALSE(input.backPressed());
}

}  // namespace
}  // namespace qw
