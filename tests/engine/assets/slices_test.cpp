// A sprite named in its folder's slices.json gets that 9-slice border when it is loaded.
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/resources.hpp"
#include "engine/core/log.hpp"
#include "tests/engine/assets/tiny_png.hpp"
#include "tests/support/temp_folder.hpp"

namespace qw {
namespace {

TEST(ResourcesSlices, SpritesTakeTheirBordersFromTheirFoldersSlicesFile) {
    struct Case {
        std::string slices;
        // Ordered left, bottom, right, top, unlike the file: [1, 0, 1, 2] has top 0 and bottom 2
        // and becomes {1, 2, 1, 0}.
        SpriteBorder border;
        bool error;
    } cases[] = {
        // left, top, right, bottom on a 2 x 2 picture
        {R"({"panel": [1, 0, 1, 2]})", {1, 2, 1, 0}, false},
        {R"({"button_green": [1, 2, 3, 4]})", {}, false},
        {R"({"panel": [1, 2]})", {}, true},
        {R"({"panel": [-1, 0, 0, 0]})", {}, true},
        {R"({"panel": [1e39, 0, 0, 0]})", {}, true},
        {R"({"panel": [1, 2, 3, 4]})", {}, true},  // wider and taller than the picture
        {R"({"panel": )", {}, true},
        {R"(["panel"])", {}, true},
    };
    for (const Case& c : cases) {
        // Each case needs its own folder and Resources, because a slices file that was read once
        // is not read again.
        test::TempFolder root;
        root.Write("ui/panel.png", test::TinyPng());
        root.Write("ui/slices.json", c.slices);
        root.Write("other/panel.png", test::TinyPng());
        Resources resources({root.path()});
        LogCapture log;
        SpritePtr sliced = resources.LoadSprite("ui/panel");
        SpritePtr elsewhere = resources.LoadSprite("other/panel");
        ASSERT_NE(sliced, nullptr);
        ASSERT_NE(elsewhere, nullptr);
        // The first case just fits: 1 + 1 across and 0 + 2 down on a 2 x 2 picture. An entry for a
        // name without a picture, such as button_green, is no error, while 1e39 is refused because
        // it is beyond a float.
        EXPECT_EQ(sliced->border, c.border) << c.slices;
        EXPECT_TRUE(elsewhere->border.IsZero()) << "a folder without slices.json slices nothing";
        EXPECT_EQ(log.HasError("ui/slices.json"), c.error) << c.slices;
        resources.LoadSprite("ui/panel");
        EXPECT_LE(log.errors().size(), 1u) << "the file is read once: " << c.slices;
    }
}

// Compares whole messages, so a change of wording has to be made here too. The first row fails on
// its values alone; the second has valid values, but 1 + 3 across and 2 + 4 down exceed 2.
TEST(ResourcesSlices, BordersThatCannotBeDrawnNameTheFileTheSpriteAndTheReason) {
    const struct {
        const char* slices;
        const char* error;
    } cases[] = {
        {R"({"panel": [-1, 0, 0, 0]})",
         "ui/slices.json: panel: expected [left, top, right, bottom] of pixels from 0 to 4096, "
         "got [-1,0,0,0]; its sprites are drawn without slices"},
        {R"({"panel": [1, 2, 3, 4]})",
         "ui/slices.json: panel: the borders (left 1, top 2, right 3, bottom 4) do not fit its 2 x "
         "2 "
         "picture; it is drawn without slices"},
    };
    for (const auto& c : cases) {
        test::TempFolder root;
        root.Write("ui/panel.png", test::TinyPng());
        root.Write("ui/slices.json", c.slices);
        Resources resources({root.path()});
        LogCapture log;
        // A bad border costs the sprite its slices, not its picture.
        ASSERT_NE(resources.LoadSprite("ui/panel"), nullptr);
        ASSERT_EQ(log.errors().size(), 1u);
        EXPECT_EQ(log.errors()[0], root.path() + "/" + c.error);
    }
}

}  // namespace
}  // namespace qw
