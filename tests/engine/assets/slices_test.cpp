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
        SpriteBorder border;
        bool error;
    } cases[] = {
        {R"({"panel": [1, 2, 3, 4]})", {1, 4, 3, 2}, false},  // left, top, right, bottom
        {R"({"button_green": [1, 2, 3, 4]})", {}, false},
        {R"({"panel": [1, 2]})", {}, true},
        {R"({"panel": )", {}, true},
        {R"(["panel"])", {}, true},
    };
    for (const Case& c : cases) {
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
        EXPECT_EQ(sliced->border, c.border) << c.slices;
        EXPECT_TRUE(elsewhere->border.IsZero()) << "a folder without slices.json slices nothing";
        EXPECT_EQ(log.HasError("ui/slices.json"), c.error) << c.slices;
        resources.LoadSprite("ui/panel");
        EXPECT_LE(log.errors().size(), 1u) << "the file is read once: " << c.slices;
    }
}

}  // namespace
}  // namespace qw
