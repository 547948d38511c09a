// Sliced sprites: their borders fit, and stretching them smears no detail.
#include <gtest/gtest.h>

#include "tests/tools/artgen/art_fixture.hpp"

namespace qw::artgen::test {
namespace {

bool Stretchable(const std::string& name) {
    return name.rfind("panel", 0) == 0 ||
           (name.rfind("button_", 0) == 0 && name.rfind("button_round_", 0) != 0);
}

TEST(Slices, BordersFitTheirSpritesAndEveryPanelAndButtonHasThem) {
    std::map<std::string, std::vector<int>> slices = LoadSlices();
    std::map<std::string, SpriteEntry> sprites;
    for (const SpriteEntry& e : LoadManifest()) sprites[e.name] = e;
    ASSERT_FALSE(slices.empty());
    for (const auto& [name, b] : slices) {
        ASSERT_TRUE(sprites.count(name)) << "slices.json names unknown sprite " << name;
        ASSERT_EQ(b.size(), 4u) << name;
        const SpriteEntry& e = sprites[name];
        for (int v : b) EXPECT_GE(v, 0) << name;
        EXPECT_LT(b[0] + b[2], e.width) << name << ": no room left to stretch across";
        EXPECT_LT(b[1] + b[3], e.height) << name << ": no room left to stretch down";
    }
    for (const auto& [name, e] : sprites) {
        if (Stretchable(name)) {
            EXPECT_TRUE(slices.count(name)) << name << " has no slice borders";
        }
    }
}

// Between the left and right borders the columns are stretched, between the top and bottom
// borders the rows: each band must hold only smooth change, or stretching smears it.
TEST(Slices, StretchedBandsHoldNoDetail) {
    const int kTolerance = 4;  // per channel, between neighbouring columns or rows
    for (const auto& [name, b] : LoadSlices()) {
        Pixels p(GeneratedDir() + "/" + name + ".png");
        ASSERT_TRUE(p.ok()) << name;
        if (b.size() != 4) continue;
        int worstColumn = 0, worstRow = 0, atColumn = -1, atRow = -1;
        for (int x = b[0]; x + 1 < p.width() - b[2]; ++x) {
            for (int y = 0; y < p.height(); ++y) {
                int d = Difference(p.Shown(x, y), p.Shown(x + 1, y));
                if (d > worstColumn) worstColumn = d, atColumn = x;
            }
        }
        for (int y = b[1]; y + 1 < p.height() - b[3]; ++y) {
            for (int x = 0; x < p.width(); ++x) {
                int d = Difference(p.Shown(x, y), p.Shown(x, y + 1));
                if (d > worstRow) worstRow = d, atRow = y;
            }
        }
        EXPECT_LE(worstColumn, kTolerance) << name << ": detail at column " << atColumn;
        EXPECT_LE(worstRow, kTolerance) << name << ": detail at row " << atRow;
    }
}

}  // namespace
}  // namespace qw::artgen::test
