/*
 * Drives a button in a full UI scene with simulated touches and checks its click count and the
 * tint on its image. The button's callback raises a counter, while a recorder on the panel behind
 * it logs events that reach the panel. Tints are read after a frame has run on the changed input
 * or state.
 */
#include "engine/ui/button.hpp"

#include <gtest/gtest.h>

#include "engine/ui/canvas_group.hpp"
#include "tests/engine/ui/events/pointer_recorder.hpp"
#include "tests/engine/ui/ui_test_scene.hpp"

namespace qw {
namespace {

struct ButtonScene {
    test::UiScene s;
    test::EventLog log;
    GameObject* panel;
    Button* button;
    int clicks = 0;

    ButtonScene() {
        panel = s.Box("panel", {0, 0, 500, 500});
        panel->AddComponent<test::PointerRecorder>(log);
        Image* img = s.ImageBox(*panel, "button", {0, 0, 100, 100});
        button = img->gameObject().AddComponent<Button>();
        // The callback keeps this scene's address, so a ButtonScene must stay where it was built
        // and not be copied or moved.
        button->onClick.Add([this] { ++clicks; });
    }
    Image& graphic() { return *button->gameObject().GetComponent<Image>(); }
};

TEST(Button, ClicksOnlyWhileInteractableAndNeverLetsTheTapThrough) {
    struct Case {
        const char* name;
        void (*setup)(ButtonScene&);
        int wantClicks;
    };
    for (const Case& c : {
             Case{"interactable", [](ButtonScene&) {}, 1},
             Case{"own_flag_off", [](ButtonScene& b) { b.button->interactable = false; }, 0},
             Case{
                 "group_not_interactable",
                 [](ButtonScene& b) { b.panel->AddComponent<CanvasGroup>()->interactable = false; },
                 0},
         }) {
        // A fresh scene per case starts with zero clicks, an empty log and default flags.
        ButtonScene b;
        c.setup(b);
        b.s.Tap({50, 50});
        EXPECT_EQ(b.clicks, c.wantClicks) << c.name;
        EXPECT_TRUE(b.log.empty()) << c.name;  // the panel behind never sees the tap
    }
}

TEST(Button, TintsItsGraphicWhilePressedAndWhenDisabled) {
    ButtonScene b;
    const ColorBlock colors = b.button->colors;
    b.s.Frame();
    EXPECT_EQ(b.graphic().tint, colors.normalColor);

    b.s.Frame([](Input& in) { in.TouchDown(0, {50, 50}); });
    EXPECT_EQ(b.graphic().tint, colors.pressedColor);
    EXPECT_EQ(b.graphic().color, Color::White());             // the colour itself is left alone
    // (400, 400) is off the 100-pixel button but still on the 500-pixel panel, so the press ends
    // without a click.
    b.s.Frame([](Input& in) { in.TouchUp(0, {400, 400}); });  // released elsewhere
    EXPECT_EQ(b.graphic().tint, colors.normalColor);
    EXPECT_EQ(b.clicks, 0);

    b.panel->AddComponent<CanvasGroup>()->interactable = false;
    b.s.Frame();
    EXPECT_EQ(b.graphic().tint, colors.disabledColor);
}

}  // namespace
}  // namespace qw
