// Colour conversions and colour-blindness simulation.
#include <gtest/gtest.h>

#include "tools/levelcheck/colour.hpp"

namespace qw::levelcheck {
namespace {

// Checks the colour conversions against known values, then uses them to judge the colour-blindness
// simulations. ToLab turns an sRGB colour into Lab, optionally as a given Vision sees it, and
// DeltaE measures how far apart two Lab colours are. The simulations must leave greys alone, move
// saturated colours, and bring red and green together only for the visions that confuse them.
TEST(Colour, LabOfWhiteBlackAndAPrimary) {
    const Lab white = ToLab(Rgb{255, 255, 255});
    EXPECT_NEAR(white.L, 100, 0.05);
    EXPECT_NEAR(white.a, 0, 0.05);
    EXPECT_NEAR(white.b, 0, 0.05);
    EXPECT_NEAR(ToLab(Rgb{0, 0, 0}).L, 0, 0.05);
    const Lab red = ToLab(Rgb{255, 0, 0});  // reference values of sRGB red under D65
    EXPECT_NEAR(red.L, 53.24, 0.1);
    EXPECT_NEAR(red.a, 80.09, 0.2);
    EXPECT_NEAR(red.b, 67.20, 0.2);
}

TEST(Colour, SrgbRoundTripsThroughLinear) {
    // The counter is an int because an 8-bit one would wrap to 0 after 255 and the loop would
    // never end.
    for (int v = 0; v < 256; ++v)
        EXPECT_EQ(LinearToSrgb(SrgbToLinear(static_cast<std::uint8_t>(v))), v);
}

class EverySimulation : public testing::TestWithParam<Vision> {};

TEST_P(EverySimulation, KeepsGreysAndWhite) {
    // Dichromats see the achromatic axis as it is; only chromatic colours move.
    for (std::uint8_t v :
         {std::uint8_t{0}, std::uint8_t{60}, std::uint8_t{128}, std::uint8_t{255}}) {
        const Rgb grey{v, v, v};
        // The cast prints the grey as a number; streamed as it is, the byte would appear as a
        // character.
        EXPECT_LT(DeltaE(ToLab(grey, GetParam()), ToLab(grey)), 0.2) << int(v);
    }
}

TEST_P(EverySimulation, LeavesSomeColourChanged) {
    const Rgb colours[] = {{220, 30, 30}, {30, 200, 40}, {40, 60, 230}, {240, 220, 40}};
    float moved = 0;
    // Takes the largest shift of the four, since a given vision may leave some of them nearly
    // unmoved. A simulation that returned its input would score 0 and fail.
    for (Rgb c : colours) moved = std::max(moved, DeltaE(ToLab(c, GetParam()), ToLab(c)));
    EXPECT_GT(moved, 10);
}

INSTANTIATE_TEST_SUITE_P(Visions, EverySimulation,
                         testing::Values(Vision::Protan, Vision::Deutan, Vision::Tritan),
                         [](const testing::TestParamInfo<Vision>& param) {
                             return std::string(VisionName(param.param));
                         });

TEST(Colour, RedGreenConfusionFadesForProtanAndDeutanButNotTritan) {
    // An olive green and a brick red of similar lightness: the classic red-green confusion.
    const Rgb green{110, 120, 40}, red{150, 100, 45};
    // Sets the baseline: the pair must be far apart in normal vision, or the small distances below
    // would prove nothing.
    EXPECT_GT(DeltaE(ToLab(green), ToLab(red)), 25);
    EXPECT_LT(DeltaE(ToLab(green, Vision::Deutan), ToLab(red, Vision::Deutan)), 2);
    EXPECT_LT(DeltaE(ToLab(green, Vision::Protan), ToLab(red, Vision::Protan)), 12);
    EXPECT_GT(DeltaE(ToLab(green, Vision::Tritan), ToLab(red, Vision::Tritan)), 25);
}

}  // namespace
}  // namespace qw::levelcheck
