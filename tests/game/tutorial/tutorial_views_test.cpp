// A guide lying over something the player can touch hands the touch on: the press, release
// and tap reach the forward object (or its nearest ancestor that takes them), and the guide
// tells of each tap it handed on. Without a forward it does nothing.
#include "game/tutorial/tutorial_views.hpp"

#include <gtest/gtest.h>

#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "game/widgets/widgets.hpp"
#include "tests/game/level/level_fixture.hpp"

namespace qw::game::test {
namespace {

TEST(TutorialClickListener, HandsATapOnToTheNearestHandlerOfItsForwardOrToNothing) {
    struct Case {
        const char* what;
        bool withForward;
        int clicks;  // of the button behind
        int told;    // EventOnClick
    } cases[] = {
        {"forward below the button", true, 1, 1},
        {"no forward", false, 0, 0},
    };
    for (const Case& c : cases) {
        LevelWorld w;
        GameObject& ui = w.canvas->gameObject();
        // The button far from the guide, so that only the guide is under the finger.
        GameObject* buttonObj = Child(ui, "button", {300, 600}, {160, 160});
        buttonObj->AddComponent<Image>();
        auto* button = buttonObj->AddComponent<Button>();
        GameObject* icon = Child(*buttonObj, "icon", {0, 0}, {80, 80});
        int clicks = 0;
        button->onClick.Add([&] { ++clicks; });

        GameObject* guide = Child(ui, "guide", {-300, -600}, {200, 200});
        guide->AddComponent<Image>();  // takes the touch
        auto* listener = guide->AddComponent<TutorialClickListener>();
        if (c.withForward) listener->forward = icon;  // the icon takes no taps: its button does
        int told = 0;
        listener->EventOnClick.Add([&] { ++told; });

        w.Frame();
        w.Tap(guide->transform().position().xy());
        EXPECT_EQ(clicks, c.clicks) << c.what;
        EXPECT_EQ(told, c.told) << c.what;
        EXPECT_FALSE(button->isPressed()) << c.what;  // the release reached it too
    }
}

}  // namespace
}  // namespace qw::game::test
