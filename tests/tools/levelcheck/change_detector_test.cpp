// Change detection: real changes become regions; noise and anti-aliasing shifts do not.
#include <gtest/gtest.h>

#include "fixture.hpp"
#include "tools/levelcheck/change_detector.hpp"
#include "tools/levelcheck/fairness.hpp"

namespace qw::levelcheck::test {
namespace {

// The scene with extra round and thin shapes, whose anti-aliased edges move with a shift.
Image BusyScene(double shift) {
    Image image = Scene(shift);
    FillCircle(image, 40 + shift, 95 + shift, 11.3, {60, 70, 140});
    FillCircle(image, 130 + shift, 70 + shift, 4.6, {30, 30, 30});
    FillRect(image, 20 + shift, 20 + shift, 60 + shift, 21.5 + shift, {40, 40, 40});
    return image;
}

struct NoiseCase {
    const char* name;
    double shift;  // picture B drawn this far right and down
    bool noise;    // independent compression-like noise on both pictures
};

void PrintTo(const NoiseCase& c, std::ostream* os) {
    *os << c.name;
}

class NoisyPair : public testing::TestWithParam<NoiseCase> {
  protected:
    void SetUp() override {
        a_ = BusyScene(0);
        b_ = BusyScene(GetParam().shift);
        if (GetParam().noise) {
            AddNoise(a_, 11);
            AddNoise(b_, 12);
        }
        settings_.hotspot = {30, 30};
    }
    Image a_, b_;
    CheckSettings settings_;
};

TEST_P(NoisyPair, HoldsNoChange) {
    const auto regions = DetectChanges(a_, b_, settings_);
    EXPECT_TRUE(regions.empty()) << regions.size() << " regions, the first at "
                                 << (regions.empty() ? "" : regions[0].box.Describe());
}

TEST_P(NoisyPair, WouldHoldChangesToAPlainPixelComparison) {
    // The pair is hard enough: without smoothing and shift tolerance it shows changes.
    CheckSettings plain = settings_;
    plain.detect.blurPasses = 0;
    plain.detect.shiftTolerance = 0;
    plain.detect.changeDeltaE = 2.3f;
    EXPECT_FALSE(DetectChanges(a_, b_, plain).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, NoisyPair,
    testing::Values(NoiseCase{"CompressionNoise", 0, true}, NoiseCase{"HalfPixelShift", 0.5, false},
                    NoiseCase{"OnePixelShift", 1.0, false}, NoiseCase{"ShiftAndNoise", 0.7, true}),
    [](const testing::TestParamInfo<NoiseCase>& param) { return std::string(param.param.name); });

TEST(ChangeDetection, NoisyRedrawnFairLevelStaysFair) {
    Fixture f = FairFixture(0.6);
    AddNoise(f.a, 21);
    AddNoise(f.b, 22);
    const LevelCheck check = f.Check();
    EXPECT_TRUE(check.Fair()) << (check.issues.empty() ? "" : check.issues[0].message);
    EXPECT_EQ(check.regions.size(), 3u);
}

TEST(ChangeDetection, RegionCoversTheChangedShape) {
    Image a(60, 40, kPaper), b = a;
    FillRect(b, 20, 10, 30, 18, {50, 50, 50});
    const auto regions = FindRegions(ComputeDifference(a, b, Vision::Normal, {}), {}, 1);
    ASSERT_EQ(regions.size(), 1u);
    // The smoothing widens the change by at most one pixel on each side.
    EXPECT_TRUE(regions[0].box.Contains(PixelBox{20, 10, 30, 18}));
    EXPECT_TRUE((PixelBox{19, 9, 31, 19}).Contains(regions[0].box));
}

struct GapCase {
    int gap;  // pixels between two changed squares
    std::size_t regions;
};

void PrintTo(const GapCase& c, std::ostream* os) {
    *os << "gap " << c.gap;
}

class ChangeGap : public testing::TestWithParam<GapCase> {};

TEST_P(ChangeGap, NearbyPiecesAreOneChange) {
    Image a(80, 30, kPaper), b = a;
    FillRect(b, 10, 10, 16, 16, {50, 50, 50});
    FillRect(b, 16 + GetParam().gap, 10, 22 + GetParam().gap, 16, {50, 50, 50});
    DetectOptions options;  // grow radius 3
    EXPECT_EQ(FindRegions(ComputeDifference(a, b, Vision::Normal, options), options, 1).size(),
              GetParam().regions);
}

INSTANTIATE_TEST_SUITE_P(Pieces, ChangeGap,
                         testing::Values(GapCase{3, 1}, GapCase{6, 1}, GapCase{12, 2}));

TEST(ChangeDetection, SpecksBelowTheLimitAreDropped) {
    Image a(40, 40, kPaper), b = a;
    FillRect(b, 10, 10, 11, 11, {50, 50, 50});  // a lone dark pixel: 5 changed after smoothing
    FillRect(b, 25, 25, 31, 31, {50, 50, 50});
    const DifferenceMap map = ComputeDifference(a, b, Vision::Normal, {});
    EXPECT_EQ(FindRegions(map, {}, 1).size(), 2u);
    EXPECT_EQ(FindRegions(map, {}, 10).size(), 1u);
}

}  // namespace
}  // namespace qw::levelcheck::test
