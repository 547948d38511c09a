#include "engine/input/gestures.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/gestures_selectable.hpp"
#include "tests/engine/ui/ui_test_scene.hpp"

namespace qw {
namespace {

// A picture (with a hotspot inside) over the lower half of the screen, a button above it,
// and bare canvas between them.
struct GestureScene {
    test::UiScene s;
    GameObject* picture;
    GameObject* hotspot;
    GameObject* button;
    FingerFilter filter{true};

    GestureScene() {
        picture = &s.ImageBox("picture", {0, 0, 1080, 1000})->gameObject();
        hotspot = &s.ImageBox(*picture, "hotspot", {100, 100, 80, 80})->gameObject();
        button = &s.ImageBox("button", {0, 1500, 1080, 420})->gameObject();
        filter.SetTarget(picture);
    }
    Gesture::FingerList Fingers() const { return filter.GetFingers(s.events.fingers()); }
};

struct TwoFingerCase {
    const char* name;
    Vec2 a0, b0, a1, b1;  // the fingers' positions in the first and the second frame
    float pinch;
    Vec2 delta, center;
};

void PrintTo(const TwoFingerCase& c, std::ostream* os) {
    *os << c.name;
}

class TwoFingerGesture : public testing::TestWithParam<TwoFingerCase> {};

TEST_P(TwoFingerGesture, GivesPinchScaleDeltaAndCentreOfTheFrame) {
    const TwoFingerCase& c = GetParam();
    GestureScene g;
    g.s.Frame([&](Input& in) {
        in.TouchDown(0, c.a0);
        in.TouchDown(1, c.b0);
    });
    Gesture::FingerList fingers = g.Fingers();
    ASSERT_EQ(fingers.size(), 2u);
    EXPECT_FLOAT_EQ(Gesture::GetPinchScale(fingers), 1);  // nothing moved yet
    EXPECT_EQ(Gesture::GetScreenDelta(fingers), (Vec2{0, 0}));

    g.s.Frame([&](Input& in) {
        in.TouchMove(0, c.a1);
        in.TouchMove(1, c.b1);
    });
    fingers = g.Fingers();
    ASSERT_EQ(fingers.size(), 2u);
    EXPECT_NEAR(Gesture::GetPinchScale(fingers), c.pinch, 1e-5);
    const Vec2 delta = Gesture::GetScreenDelta(fingers);
    EXPECT_NEAR(delta.x, c.delta.x, 1e-4);
    EXPECT_NEAR(delta.y, c.delta.y, 1e-4);
    const Vec2 center = Gesture::GetScreenCenter(fingers);
    EXPECT_NEAR(center.x, c.center.x, 1e-4);
    EXPECT_NEAR(center.y, c.center.y, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(
    Moves, TwoFingerGesture,
    testing::Values(
        TwoFingerCase{
            "pinch_out", {400, 500}, {600, 500}, {300, 500}, {700, 500}, 2, {0, 0}, {500, 500}},
        TwoFingerCase{
            "pinch_in", {300, 500}, {700, 500}, {400, 500}, {600, 500}, 0.5f, {0, 0}, {500, 500}},
        TwoFingerCase{"slight_pinch_in",
                      {400, 400},
                      {600, 600},
                      {410, 410},
                      {590, 590},
                      0.9f,
                      {0, 0},
                      {500, 500}},
        TwoFingerCase{
            "pan", {400, 500}, {600, 500}, {430, 480}, {630, 480}, 1, {30, -20}, {530, 480}},
        TwoFingerCase{"pinch_while_panning",
                      {400, 500},
                      {600, 500},
                      {430, 500},
                      {830, 500},
                      2,
                      {130, 0},
                      {630, 500}},
        TwoFingerCase{"turn_without_spreading",
                      {400, 500},
                      {600, 500},
                      {500, 400},
                      {500, 600},
                      1,
                      {0, 0},
                      {500, 500}}),
    [](const testing::TestParamInfo<TwoFingerCase>& i) { return std::string(i.param.name); });

TEST(Gesture, FewerThanTwoFingersNeverPinch) {
    GestureScene g;
    EXPECT_FLOAT_EQ(Gesture::GetPinchScale(g.Fingers()), 1);
    EXPECT_EQ(Gesture::GetScreenDelta(g.Fingers()), (Vec2{0, 0}));
    EXPECT_EQ(Gesture::GetScreenCenter(g.Fingers()), (Vec2{0, 0}));

    g.s.Frame([](Input& in) { in.TouchDown(0, {400, 500}); });
    g.s.Frame([](Input& in) { in.TouchMove(0, {410, 520}); });
    EXPECT_FLOAT_EQ(Gesture::GetPinchScale(g.Fingers()), 1);
    EXPECT_EQ(Gesture::GetScreenDelta(g.Fingers()), (Vec2{10, 20}));
    EXPECT_EQ(Gesture::GetScreenCenter(g.Fingers()), (Vec2{410, 520}));

    // The second finger of a pinch lifts: its last frame does not count.
    g.s.Frame([](Input& in) { in.TouchDown(1, {600, 520}); });
    EXPECT_EQ(g.Fingers().size(), 2u);
    g.s.Frame([](Input& in) {
        in.TouchMove(1, {800, 520});
        in.TouchUp(1, {800, 520});
    });
    EXPECT_EQ(g.Fingers().size(), 1u);
    EXPECT_FLOAT_EQ(Gesture::GetPinchScale(g.Fingers()), 1);
}

TEST(FingerFilter, LeavesOutFingersThatStartedOverOtherUi) {
    struct Case {
        const char* name;
        Vec2 start;
        bool ignoreOverOtherGui;
        bool counted;
    };
    for (const Case& c : {Case{"on_the_target", {500, 500}, true, true},
                          Case{"on_a_hotspot_inside_it", {120, 120}, true, true},
                          Case{"on_bare_canvas", {500, 1200}, true, true},
                          Case{"on_other_ui", {500, 1700}, true, false},
                          Case{"on_other_ui_when_allowed", {500, 1700}, false, true}}) {
        GestureScene g;
        g.filter.ignoreStartedOverGui = c.ignoreOverOtherGui;
        g.s.Frame([&](Input& in) { in.TouchDown(0, c.start); });
        g.s.Frame([](Input& in) { in.TouchMove(0, {500, 500}); });  // onto the picture
        EXPECT_EQ(g.Fingers().size(), c.counted ? 1u : 0u) << c.name;
    }
}

TEST(FingerFilter, CanRequireAnExactNumberOfFingers) {
    GestureScene g;
    g.filter.requiredFingerCount = 2;
    g.s.Frame([](Input& in) { in.TouchDown(0, {400, 500}); });
    EXPECT_TRUE(g.Fingers().empty());
    g.s.Frame([](Input& in) { in.TouchDown(1, {600, 500}); });
    EXPECT_EQ(g.Fingers().size(), 2u);
}

TEST(FingerFilter, TheMouseDragsAsAFinger) {
    GestureScene g;
    g.s.Frame([](Input& in) { in.MouseButton({400, 500}, true); });
    g.s.Frame([](Input& in) { in.MouseMove({405, 490}); });
    ASSERT_EQ(g.Fingers().size(), 1u);
    EXPECT_TRUE(g.Fingers()[0]->isMouse());
    EXPECT_EQ(Gesture::GetScreenDelta(g.Fingers()), (Vec2{5, -10}));

    g.s.events.fingers().useMouse = false;
    g.s.Frame([](Input& in) { in.MouseMove({410, 490}); });
    EXPECT_TRUE(g.Fingers().empty());
}

struct SelectionLog {
    std::vector<std::string> lines;
    void Watch(TouchSelectable& sel) {
        const std::string name = sel.gameObject().name();
        sel.onSelected.Add([this, name](const Finger& f) {
            lines.push_back(name + ":selected#" + std::to_string(f.index));
        });
        sel.onFingerUp.Add([this, name](const Finger& f) {
            lines.push_back(name + ":up#" + std::to_string(f.index));
        });
        sel.onDeselected.Add([this, name] { lines.push_back(name + ":deselected"); });
    }
};

TEST(TouchSelectable, IsSelectedByFingersThatStartOverItUntilTheLastIsLifted) {
    GestureScene g;
    auto* sel = g.picture->AddComponent<TouchSelectable>();
    SelectionLog log;
    log.Watch(*sel);

    g.s.Frame([](Input& in) {
        in.TouchDown(0, {120, 120});   // on the hotspot, inside the picture
        in.TouchDown(1, {500, 1700});  // on the button: selects nothing
    });
    EXPECT_TRUE(sel->isSelected());
    g.s.Frame([](Input& in) { in.TouchDown(2, {700, 700}); });
    g.s.Frame([](Input& in) {
        in.TouchUp(0, {130, 130});
        in.TouchUp(1, {500, 500});  // lifted over the picture: still not its finger
    });
    EXPECT_TRUE(sel->isSelected());
    g.picture->SetActive(false);  // the finger-up still arrives
    g.s.Frame([](Input& in) { in.TouchUp(2, {700, 700}); });
    EXPECT_FALSE(sel->isSelected());
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{"picture:selected#0", "picture:selected#2", "picture:up#0",
                                        "picture:up#2", "picture:deselected"}));
}

}  // namespace
}  // namespace qw
