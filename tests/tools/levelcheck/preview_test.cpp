// Preview pictures: A above B, changes, hotspots and problems outlined in their colours.
#include <gtest/gtest.h>

#include "fixture.hpp"
#include "tests/support/temp_folder.hpp"
#include "tools/levelcheck/preview.hpp"

namespace qw::levelcheck::test {
namespace {

using qw::test::TempFolder;

TEST(Preview, OutlinesChangesHotspotsAndProblemsOnBothPictures) {
    Fixture f = FairFixture();
    f.points.push_back({"钟", "clock", 20, 100});  // a hotspot on nothing
    const ParsedTemplate parsed = ParseLevelTemplate(f.TemplateJson());
    const LevelCheck check = CheckLevel(parsed, &f.a, &f.b, f.settings);
    ASSERT_EQ(check.issues.size(), 1u);

    TempFolder folder;
    const std::string file = folder.File("preview.png");
    ASSERT_TRUE(SavePng(file, DrawPreview(f.a, f.b, &*parsed.level, check, "level1")));
    std::string error;
    const auto png = LoadImage(file, error);
    ASSERT_TRUE(png) << error;
    ASSERT_EQ(png->width, kWidth);
    ASSERT_EQ(png->height, 2 * kHeight);

    for (int top : {0, kHeight}) {
        // Picture content shows through away from the outlines (the table, bottom left).
        EXPECT_EQ(png->at(2, top + 145), f.a.at(2, 145));
        // The cup's hotspot (fine) and the clock's (covering nothing), on their bottom edges.
        const PixelBox cup = check.hotspots[0].box, clock = check.hotspots[3].box;
        EXPECT_EQ(png->at(cup.x0 + 15, top + cup.y1 - 1), kPreviewHotspot) << top;
        EXPECT_EQ(png->at(clock.x0 + 15, top + clock.y1 - 1), kPreviewProblem) << top;
        // The cup's change, outlined two pixels outside its box.
        const PixelBox change = check.regions[0].region.box;
        EXPECT_EQ(png->at((change.x0 + change.x1) / 2, top + change.y1 + 1), kPreviewChange) << top;
    }
}

TEST(Preview, LabelsAreDrawnInTheTinyFont) {
    Image image(60, 20, {0, 0, 0});
    DrawText(image, 1, 1, "7 cup", 2, {255, 255, 255});
    const PixelSize size = TextSize("7 cup", 2);
    EXPECT_GT(size.width, 20);
    EXPECT_GE(size.height, 14);  // capitals are 7 font pixels high, descenders go lower
    EXPECT_LE(size.height, 24);
    int lit = 0, outside = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (image.at(x, y) == Rgb{255, 255, 255}) {
                ++lit;
                if (x > size.width + 1 || y > size.height + 1) ++outside;
            }
    EXPECT_GT(lit, 40);
    EXPECT_EQ(outside, 0);
    // Characters outside ASCII are left out rather than drawn as garbage.
    EXPECT_EQ(TextSize("台灯", 2).width, 0);
}

}  // namespace
}  // namespace qw::levelcheck::test
