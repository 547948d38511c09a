// The sliced images of the screens' layouts take their borders from "ui/slices.json".
#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.hpp"
#include "engine/ui/image.hpp"
#include "game/scene/screen_widgets.hpp"
#include "tests/game/screens/screen_scene.hpp"

namespace qw::game::test {
namespace {

TEST(ScreenWidgets, SlicedImagesTakeTheirBordersFromTheSlicesFile) {
    struct Case {
        std::string slices;
        // The order here is left, bottom, right, top, so the file's 1, 2, 3, 4 becomes 1, 4, 3, 2.
        // A picture the file doesn't list gets a zero border without an error.
        SpriteBorder border;
        bool error;
    } cases[] = {
        {R"({"panel": [1, 2, 3, 4]})", {1, 4, 3, 2}, false},  // left, top, right, bottom
        {R"({"button_green": [1, 2, 3, 4]})", {}, false},
        {R"({"panel": [1, 2]})", {}, true},
        {R"({"panel": )", {}, true},
    };
    for (const Case& c : cases) {
        ScreenScene scene;
        scene.folder.Write("ui/panel.png", qw::test::TinyPng());
        scene.folder.Write("ui/slices.json", c.slices);
        // Begun after the scene's set-up, inside its own capture, so the check sees only what
        // building the images logs.
        LogCapture log;
        GameObject* obj = FullScreenBox(scene.ui(), "panel");
        Image* sliced = AddImage(*obj, "ui/panel", Image::Type::Sliced);
        // Same picture as the sliced image: the border must not leak into the sprite of a plain
        // one.
        Image* simple = AddImage(*FullScreenBox(scene.ui(), "plain"), "ui/panel");
        ASSERT_NE(sliced->sprite, nullptr);
        EXPECT_EQ(sliced->sprite->border, c.border) << c.slices;
        EXPECT_TRUE(simple->sprite->border.IsZero());
        EXPECT_EQ(log.HasError("ui/slices.json"), c.error) << c.slices;
    }
}

}  // namespace
}  // namespace qw::game::test
