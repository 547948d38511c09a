/*
 * Feeds touches and mouse buttons through whole frames and checks which objects receive press,
 * release and tap, and in what order. The fixture builds image boxes whose recorders all append to
 * one log, so a single comparison covers receivers, order and absent events. Tests step frame by
 * frame when something must change between press and release, and use Tap for a plain press and
 * release at one point. Later cases let handlers hide, destroy or throw in mid-delivery.
 */
#include "engine/ui/events/event_system.hpp"

#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/rect_mask.hpp"
#include "tests/engine/ui/events/pointer_recorder.hpp"
#include "tests/engine/ui/ui_test_scene.hpp"

namespace qw {
namespace {

using test::EventLog;
using test::PointerRecorder;
using Log = std::vector<std::string>;

struct Delivery : testing::Test {
    test::UiScene s;
    EventLog log;

    // Makes an image box so that the pointer has a graphic to hit, then adds a recorder. Log
    // entries start with the name given here, so names tell the receivers apart.
    PointerRecorder* Target(GameObject& parent, const char* name, Rect r) {
        return s.ImageBox(parent, name, r)->gameObject().AddComponent<PointerRecorder>(log);
    }
    PointerRecorder* Target(const char* name, Rect r) { return Target(s.root(), name, r); }
};

TEST_F(Delivery, TheInnermostHandlerUnderTheFingerTakesPressReleaseAndTap) {
    PointerRecorder* outer = Target("outer", {0, 0, 500, 500});
    PointerRecorder* inner = Target(outer->gameObject(), "inner", {100, 100, 200, 200});
    // Rectangles are relative to the parent: inner starts at (100, 100), so this leaf covers
    // 100..150 on both axes and the tap at (120, 120) lands on it. The events must then climb to
    // inner and stop there, without reaching outer.
    s.ImageBox(inner->gameObject(), "leaf", {0, 0, 50, 50});  // a raycast target, no handlers

    s.Tap({120, 120});  // on the leaf
    s.Tap({400, 400});  // on outer only
    EXPECT_EQ(log, (Log{"inner:down", "inner:up", "inner:click", "outer:down", "outer:up",
                        "outer:click"}));
}

TEST_F(Delivery, PressAndTapGoToTheirOwnInnermostHandlers) {
    // A picture takes presses and taps; a hotspot inside it takes taps only.
    PointerRecorder* picture = Target("picture", {0, 0, 500, 500});
    s.ImageBox(picture->gameObject(), "hotspot", {100, 100, 50, 50})
        ->gameObject()
        .AddComponent<test::ClickRecorder>(log);

    // Within the hotspot's 100..150 range. Press and release climb past it to the picture, yet the
    // click stays with the hotspot, so one tap is split between two objects.
    s.Tap({120, 120});
    s.Tap({300, 300});
    EXPECT_EQ(log, (Log{"picture:down", "picture:up", "hotspot:click", "picture:down", "picture:up",
                        "picture:click"}));
}

TEST_F(Delivery, ATapNeedsPressAndReleaseOnTheSameClickHandler) {
    Target("a", {0, 0, 100, 100});
    Target("b", {200, 0, 100, 100});

    s.Frame([](Input& in) { in.TouchDown(0, {50, 50}); });
    s.Frame([](Input& in) { in.TouchMove(0, {250, 50}); });
    // The release goes to a, which took the press, although the finger is now over b. The click
    // handler under the finger is b, not a, so neither gets a click.
    s.Frame([](Input& in) { in.TouchUp(0, {250, 50}); });
    EXPECT_EQ(log, (Log{"a:down", "a:up"}));

    log.clear();  // sliding off and back on is still a tap
    s.Frame([](Input& in) { in.TouchDown(0, {50, 50}); });
    s.Frame([](Input& in) { in.TouchMove(0, {250, 50}); });
    s.Frame([](Input& in) { in.TouchUp(0, {60, 60}); });
    EXPECT_EQ(log, (Log{"a:down", "a:up", "a:click"}));
}

TEST_F(Delivery, TheEventCarriesPressAndPointerObjects) {
    PointerRecorder* button = Target("button", {0, 0, 100, 100});
    // The label covers 10..60 inside the button, so press, move and release all hit it while the
    // button handles the events.
    GameObject* label = &s.ImageBox(button->gameObject(), "label", {10, 10, 50, 50})->gameObject();
    s.Frame([](Input& in) { in.TouchDown(3, {20, 20}); });
    s.Frame([](Input& in) { in.TouchMove(3, {30, 25}); });
    s.Frame([](Input& in) { in.TouchUp(3, {31, 25}); });

    const PointerEventData& e = button->lastClick;
    EXPECT_EQ(e.pointerId, 3);
    EXPECT_EQ(e.pressPosition, (Vec2{20, 20}));
    EXPECT_EQ(e.position, (Vec2{31, 25}));
    // Movement since the previous frame's position, (31, 25) minus (30, 25), not since the press,
    // which would give (11, 5).
    EXPECT_EQ(e.delta, (Vec2{1, 0}));
    // The press object is the one whose handler took the press; the raycast and enter objects
    // below are the label that was actually hit.
    EXPECT_EQ(e.pointerPress.get(), &button->gameObject());
    EXPECT_EQ(e.pointerPressRaycast.get(), label);
    EXPECT_EQ(e.pointerEnter.get(), label);
    EXPECT_TRUE(e.pressOverUi);
}

struct Blocker {
    const char* name;
    // A plain function pointer, so the lambdas in the case table must not capture anything.
    void (*apply)(Image& top);
    bool topTakesTap;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of its
// raw bytes, so it must stay in Blocker's namespace.
void PrintTo(const Blocker& c, std::ostream* os) {
    *os << c.name;
}

class BlockingTap : public Delivery, public testing::WithParamInterface<Blocker> {};

TEST_P(BlockingTap, DecidesWhetherTheTopObjectOrTheOneBelowTakesIt) {
    Target("below", {0, 0, 200, 200});
    PointerRecorder* top = Target("top", {0, 0, 200, 200});
    // Both boxes cover the same area and top was added last, so without a blocker top wins. The
    // change is made before the tap so that hit testing sees it.
    GetParam().apply(*top->gameObject().GetComponent<Image>());

    s.Tap({50, 50});
    EXPECT_EQ(log.back(), GetParam().topTakesTap ? "top:click" : "below:click");
}

// The last argument turns each case name into part of the test's name, so names must be unique and
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, BlockingTap,
    testing::Values(
        Blocker{"topmost_target_wins", [](Image&) {}, true},
        Blocker{"raycast_target_off", [](Image& i) { i.raycastTarget = false; }, false},
        Blocker{"graphic_disabled", [](Image& i) { i.SetEnabled(false); }, false},
        Blocker{"object_hidden", [](Image& i) { i.gameObject().SetActive(false); }, false},
        Blocker{
            "group_blocks_raycasts_off",
            [](Image& i) { i.gameObject().AddComponent<CanvasGroup>()->blocksRaycasts = false; },
            false},
        Blocker{"group_transparent_but_blocking",
                [](Image& i) { i.gameObject().AddComponent<CanvasGroup>()->alpha = 0; }, true},
        Blocker{"collapsed_to_zero_scale",
                [](Image& i) {
                    i.transform().SetLocalScale({0, 0, 1});
                },
                false}),
    [](const testing::TestParamInfo<Blocker>& i) { return std::string(i.param.name); });

TEST_F(Delivery, ARectMaskHidesTheSpilledPartFromPointers) {
    Target("background", {0, 0, 1080, 1920});
    GameObject* frame = s.Box("frame", {100, 100, 200, 200});
    frame->AddComponent<RectMask>();
    // Spans 0..400 on the canvas, while the frame shows only 100..300. The point (50, 50) is
    // therefore inside this box but outside the mask.
    Target(*frame, "zoomed", {-100, -100, 400, 400});

    s.Tap({150, 150});  // inside the frame
    s.Tap({50, 50});    // on the zoomed picture's spilled part
    EXPECT_EQ(log, (Log{"zoomed:down", "zoomed:up", "zoomed:click", "background:down",
                        "background:up", "background:click"}));
}

TEST_F(Delivery, AnObjectHiddenWhilePressedGetsNeitherReleaseNorTap) {
    PointerRecorder* button = Target("button", {0, 0, 100, 100});
    s.Frame([](Input& in) { in.TouchDown(0, {50, 50}); });
    // Hidden between the two frames, when the press has been delivered but the release has not.
    button->gameObject().SetActive(false);
    s.Frame([](Input& in) { in.TouchUp(0, {50, 50}); });
    EXPECT_EQ(log, (Log{"button:down"}));
}

TEST_F(Delivery, HandlersThatDestroyObjectsEndTheirDeliveryQuietly) {
    // The press handler destroys its own object: no release, no tap, nothing left behind.
    PointerRecorder* self = Target("self", {0, 0, 100, 100});
    self->onDown = [&, obj = &self->gameObject()] { s.world.Destroy(obj); };
    s.Frame([](Input& in) { in.TouchDown(0, {50, 50}); });
    s.Frame([](Input& in) { in.TouchUp(0, {50, 50}); });
    EXPECT_EQ(log, (Log{"self:down"}));
    EXPECT_EQ(s.root().Find("self"), nullptr);

    // Two handlers on one object: the first one's tap destroys the object, the second is
    // skipped. The tap handler also destroys a parent that takes taps.
    log.clear();
    PointerRecorder* parent = Target("parent", {0, 0, 300, 300});
    PointerRecorder* first = Target(parent->gameObject(), "twice", {0, 0, 100, 100});
    // Both recorders write the same object name, so the two handlers differ only by the number of
    // entries: two downs and two ups, but a single click.
    first->gameObject().AddComponent<PointerRecorder>(log);
    // Destroying the parent takes the child under the finger with it, including the second
    // recorder still waiting for its click.
    first->onClick = [&, obj = &parent->gameObject()] { s.world.Destroy(obj); };
    s.Tap({50, 50});
    EXPECT_EQ(log, (Log{"twice:down", "twice:down", "twice:up", "twice:up", "twice:click"}));
    EXPECT_EQ(s.root().Find("parent"), nullptr);
}

TEST_F(Delivery, AHandlerThatFailsIsLoggedAndTheOthersStillGetTheirEvents) {
    PointerRecorder* first = Target("form", {0, 0, 100, 100});
    first->gameObject().AddComponent<PointerRecorder>(log);
    // The recorder logs the click before it runs this hook, so the failing handler still leaves
    // its entry.
    first->onClick = [] { throw std::runtime_error("the submit failed"); };
    LogCapture errors;
    s.Tap({50, 50});
    s.Tap({50, 50});
    EXPECT_EQ(log,
              (Log{"form:down", "form:down", "form:up", "form:up", "form:click", "form:click",
                   "form:down", "form:down", "form:up", "form:up", "form:click", "form:click"}));
    // One failure for each of the two taps. This must be an assertion that stops the test, because
    // the next check indexes the first error.
    ASSERT_EQ(errors.errors().size(), 2u);
    EXPECT_EQ(errors.errors()[0], "a pointer handler on '" + first->gameObject().Path() +
                                      "' failed: the submit failed");
}

TEST_F(Delivery, AFingersTapCanRemoveAnotherFingersTargetInTheSameFrame) {
    PointerRecorder* closer = Target("closer", {0, 0, 100, 100});
    Target("other", {200, 0, 100, 100});
    closer->onClick = [&] { s.root().Find("other")->SetActive(false); };
    s.Frame([](Input& in) {
        in.TouchDown(0, {50, 50});
        in.TouchDown(1, {250, 50});
    });
    // Finger 0 is handled first, and its click hides the other box before finger 1's release is
    // delivered. That box's log therefore ends at its press.
    s.Frame([](Input& in) {
        in.TouchUp(0, {50, 50});
        in.TouchUp(1, {250, 50});
    });
    EXPECT_EQ(log, (Log{"closer:down", "other:down#1", "closer:up", "closer:click"}));
}

TEST_F(Delivery, FingersAndTheMouseArePointersOfTheirOwn) {
    Target("a", {0, 0, 100, 100});
    Target("b", {200, 0, 100, 100});
    s.Frame([](Input& in) {
        in.TouchDown(4, {50, 50});
        // The mouse reports pointer id -1, which keeps it apart from touch ids and shows up as #-1
        // in the log.
        in.MouseButton({250, 50}, true);
    });
    s.Frame([](Input& in) {
        in.TouchUp(4, {50, 50});
        in.MouseButton({250, 50}, false);
    });
    EXPECT_EQ(log, (Log{"a:down#4", "b:down#-1", "a:up#4", "a:click#4", "b:up#-1", "b:click#-1"}));
}

TEST_F(Delivery, ACancelledTouchIsReleasedWithoutATap) {
    Target("a", {0, 0, 100, 100});
    s.Frame([](Input& in) { in.TouchDown(0, {50, 50}); });
    s.Frame([](Input& in) { in.TouchCancel(0); });
    EXPECT_EQ(log, (Log{"a:down", "a:up"}));
    EXPECT_EQ(s.events.GetPointer(0), nullptr);  // ended touches are forgotten
}

TEST_F(Delivery, APressOutsideTheUiReachesNoHandler) {
    // The 1080-wide canvas is centred in 1440 pixels, (1440 - 1080) / 2 = 180 on each side. Window
    // x 100 falls in the bar, and x 200 is canvas x 20.
    test::UiScene wide(1440, 1920);  // bars of 180 pixels on the left and right
    EventLog wideLog;
    wide.ImageBox("full", {0, 0, 1080, 1920})->gameObject().AddComponent<PointerRecorder>(wideLog);
    wide.Tap({100, 500});  // in the left bar
    wide.Tap({200, 500});
    EXPECT_EQ(wideLog, (Log{"full:down", "full:up", "full:click"}));
}

}  // namespace
}  // namespace qw
