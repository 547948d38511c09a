// The fairness rules on generated picture pairs: a fair level passes, and each unfair fixture
// breaks exactly the rule it is made to break, with a report naming the point or region.
#include <gtest/gtest.h>

#include <functional>

#include "fixture.hpp"
#include "tools/levelcheck/colour.hpp"
#include "tools/levelcheck/fairness.hpp"

namespace qw::levelcheck::test {
namespace {

std::string Describe(const LevelCheck& check) {
    std::string s;
    for (const auto& i : check.issues) s += std::string(RuleId(i.rule)) + ": " + i.message + "\n";
    return s;
}

TEST(Fairness, FairLevelPasses) {
    const Fixture f = FairFixture();
    const LevelCheck check = f.Check();
    EXPECT_TRUE(check.Fair()) << Describe(check);
    ASSERT_EQ(check.regions.size(), 3u);
    ASSERT_EQ(check.hotspots.size(), 3u);
    // Each change belongs to its own point's hotspot.
    std::vector<int> owners;
    for (const auto& r : check.regions) owners.push_back(r.owner);
    std::sort(owners.begin(), owners.end());
    EXPECT_EQ(owners, (std::vector<int>{0, 1, 2}));
}

TEST(Fairness, HotspotIsSquareOfHotspotSizeAroundTheScaledPoint) {
    LevelPoint p;
    p.x = 1.5;
    p.y = -2.0;
    const Hotspot h = HotspotOf(p, 0, {1040, 780}, {150, 150});
    EXPECT_DOUBLE_EQ(h.centreX, 520 + 150);
    EXPECT_DOUBLE_EQ(h.centreY, 390 + 200);
    EXPECT_EQ(h.box, (PixelBox{595, 515, 745, 665}));
}

// Linear RGB colours that a deuteranope cannot tell apart: they differ along the direction
// the deutan simulation maps to nothing.
std::pair<Rgb, Rgb> DeutanConfusionPair() {
    const LinearRgb green{0.12f, 0.40f, 0.10f};
    const float t = 0.5f;
    const LinearRgb red{green.r + t, green.g - t * 0.41865f, green.b + t * 0.030757f};
    return {ToSrgb(green), ToSrgb(red)};
}

struct RuleCase {
    const char* name;
    std::function<void(Fixture&)> breakIt;
    Rule rule;
    const char* reportNames;  // a fragment the report must hold
};

void PrintTo(const RuleCase& c, std::ostream* os) {
    *os << c.name;
}

class BrokenRule : public testing::TestWithParam<RuleCase> {};

TEST_P(BrokenRule, FailsThatRuleOnly) {
    Fixture f = FairFixture();
    GetParam().breakIt(f);
    const LevelCheck check = f.Check();
    ASSERT_FALSE(check.Fair());
    for (const auto& issue : check.issues)
        EXPECT_EQ(issue.rule, GetParam().rule) << Describe(check);
    EXPECT_NE(Describe(check).find(GetParam().reportNames), std::string::npos) << Describe(check);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, BrokenRule,
    testing::Values(
        RuleCase{"ChangeWithoutHotspot",
                 [](Fixture& f) {
                     FillRect(f.b, 120, 70, 128, 78, {60, 40, 30});
                 },
                 Rule::ChangeOutsideHotspot, "change at x 119..128, y 69..78"},
        RuleCase{"ChangeSpillingOutOfItsHotspot",
                 [](Fixture& f) {
                     FillRect(f.b, 110, 104, 124, 116, {30, 120, 60});
                 },
                 Rule::ChangeOutsideHotspot, "reaches outside the hotspot of point \"球\" (ball)"},
        RuleCase{"HotspotOnNothing",
                 [](Fixture& f) {
                     f.points.push_back({"钟", "clock", 20, 100});
                 },
                 Rule::HotspotWithoutChange, "point \"钟\" (clock)"},
        RuleCase{"OverlappingHotspots",
                 [](Fixture& f) {
                     FillCircle(f.a, 78, 40, 5, {40, 40, 40});
                     f.points.push_back({"帽子", "hat", 78, 40});
                 },
                 Rule::HotspotsOverlap, "point \"杯子\" (cup) and point \"帽子\" (hat) overlap"},
        RuleCase{"TinyChange",
                 [](Fixture& f) {
                     FillRect(f.b, 20, 80, 21, 81, {40, 30, 30});
                     f.points.push_back({"钥匙", "key", 20, 80});
                 },
                 Rule::ChangeTooSmall, "for point \"钥匙\" (key) is too small or faint"},
        RuleCase{"FaintChange",
                 [](Fixture& f) {
                     FillRect(f.b, 12, 72, 28, 88, {205, 195, 173});
                     f.points.push_back({"纸", "paper", 20, 80});
                 },
                 Rule::ChangeTooSmall, "for point \"纸\" (paper) is too small or faint"},
        RuleCase{"HueOnlyRecolour",
                 [](Fixture& f) {
                     const auto [green, red] = DeutanConfusionPair();
                     FillRect(f.a, 12, 72, 28, 88, green);
                     FillRect(f.b, 12, 72, 28, 88, red);
                     f.points.push_back({"花", "flower", 20, 80});
                 },
                 Rule::ColourBlindInvisible, "deutan"},
        RuleCase{"HotspotPokingOutOfThePicture",
                 [](Fixture& f) {
                     FillCircle(f.b, 9, 80, 4, {40, 30, 30});
                     f.points.push_back({"笔", "pen", 6, 80});
                 },
                 Rule::PointOutsidePicture, "point \"笔\" (pen) at (-0.94, -0.05)"},
        RuleCase{"PointOffThePicture",
                 [](Fixture& f) {
                     f.points.push_back({"船", "boat", 260, 80});
                 },
                 Rule::PointOutsidePicture, "point \"船\" (boat) at (1.60, -0.05) lies outside"},
        RuleCase{"PicturesOfDifferentSizes", [](Fixture& f) { f.b = Image(201, 150, kPaper); },
                 Rule::PictureSize, "A (200x150) and B (201x150) differ"},
        RuleCase{"PicturesUnlikeTheBook",
                 [](Fixture& f) {
                     f.settings.pictureSize = PixelSize{1040, 780};
                 },
                 Rule::PictureSize, "picture A is 200x150, the book's pictures are 1040x780"},
        RuleCase{"EmptyEnName", [](Fixture& f) { f.points[1].enName = ""; }, Rule::BadTemplate,
                 "\"enName\" is empty"},
        // The ball appears in B right under a button over picture B's bottom-right part: a
        // player sees nothing in A and the button in B.
        RuleCase{"ChangeUnderAControl",
                 [](Fixture& f) {
                     HudCover cover;
                     cover.pictureSize = {kWidth, kHeight};
                     cover.b = {{92, 104, 140, 150}};
                     f.settings.hudCover = cover;
                 },
                 Rule::CoveredByControl,
                 "change at x 92..107, y 102..117 lies under the control over picture B "
                 "(x 92..139, y 104..149)"},
        // A control over picture A counts for the change as well: it is hidden on one side.
        RuleCase{"ChangeUnderAControlOverTheOtherPicture",
                 [](Fixture& f) {
                     HudCover cover;
                     cover.pictureSize = {kWidth, kHeight};
                     cover.a = {{0, 0, 44, 36}};
                     f.settings.hudCover = cover;
                 },
                 Rule::CoveredByControl, "over picture A"},
        // Clear of the ball by a hair, but its hotspot reaches into the margin.
        RuleCase{"HotspotInTheMarginOfAControl",
                 [](Fixture& f) {
                     HudCover cover;
                     cover.pictureSize = {kWidth, kHeight};
                     cover.b = {{118, 100, 150, 120}};
                     f.settings.hudCover = cover;
                 },
                 Rule::CoveredByControl,
                 "hotspot of point \"球\" (ball) at (0.00, -0.35) x 85..114, y 95..124 reaches "
                 "under the control over picture B (x 118..149, y 100..119) or within 5 px of it"}),
    [](const testing::TestParamInfo<RuleCase>& param) { return std::string(param.param.name); });

TEST(Fairness, LightnessChangeStaysVisibleToColourBlindPlayers) {
    // The same hue in two lightnesses, and a red/green swap that also changes lightness.
    Fixture f = FairFixture();
    FillRect(f.a, 12, 72, 28, 88, {70, 110, 70});
    FillRect(f.b, 12, 72, 28, 88, {170, 215, 170});
    f.points.push_back({"花", "flower", 20, 80});
    FillCircle(f.a, 20, 30, 7, {200, 40, 40});
    FillCircle(f.b, 20, 30, 7, {150, 230, 150});
    f.points.push_back({"苹果", "apple", 20, 30});
    const LevelCheck check = f.Check();
    EXPECT_TRUE(check.Fair()) << Describe(check);
}

TEST(Fairness, HueOnlyChangeNamesTheVisionsThatLoseIt) {
    Fixture f = FairFixture();
    const auto [green, red] = DeutanConfusionPair();
    FillRect(f.a, 12, 72, 28, 88, green);
    FillRect(f.b, 12, 72, 28, 88, red);
    f.points.push_back({"花", "flower", 20, 80});
    const LevelCheck check = f.Check();
    ASSERT_EQ(check.issues.size(), 1u) << Describe(check);
    const RegionInfo& region = check.regions[static_cast<std::size_t>(check.issues[0].region)];
    EXPECT_EQ(region.owner, 3);
    // Plain vision sees it clearly; a deuteranope does not, a tritanope does.
    EXPECT_GT(region.contrast, 30);
    EXPECT_NE(std::find(region.lostFor.begin(), region.lostFor.end(), Vision::Deutan),
              region.lostFor.end());
    EXPECT_EQ(std::find(region.lostFor.begin(), region.lostFor.end(), Vision::Tritan),
              region.lostFor.end());
}

TEST(Fairness, ChangesMergedAcrossNeighbouringHotspotsCountForBoth) {
    // Two changes 4 px apart become one region, half in each of two touching hotspots.
    Fixture f = FairFixture();
    FillRect(f.b, 20, 72, 33, 88, {60, 40, 30});
    FillRect(f.b, 37, 72, 50, 88, {60, 40, 30});
    f.points.push_back({"书", "book", 20, 80});
    f.points.push_back({"笔", "pen", 50, 80});
    const LevelCheck check = f.Check();
    EXPECT_EQ(check.regions.size(), 4u);
    EXPECT_TRUE(check.Fair()) << Describe(check);

    // A hotspot that holds only a sliver of its neighbour's change still covers nothing.
    Fixture g = FairFixture();
    FillRect(g.b, 20, 72, 36, 88, {60, 40, 30});
    g.points.push_back({"书", "book", 20, 80});
    g.points.push_back({"笔", "pen", 50, 80});
    const LevelCheck sliver = g.Check();
    ASSERT_EQ(sliver.issues.size(), 1u) << Describe(sliver);
    EXPECT_EQ(sliver.issues[0].rule, Rule::HotspotWithoutChange);
    EXPECT_EQ(sliver.issues[0].point, 4);
}

TEST(Fairness, UnusableTemplateReportsOnlyTheTemplate) {
    const Fixture f = FairFixture();
    const ParsedTemplate parsed = ParseLevelTemplate("{\"name\": \"level1\", \"children\": [");
    const LevelCheck check = CheckLevel(parsed, &f.a, &f.b, f.settings);
    ASSERT_EQ(check.issues.size(), 1u);
    EXPECT_EQ(check.issues[0].rule, Rule::BadTemplate);
    EXPECT_NE(check.issues[0].message.find("not valid JSON"), std::string::npos);
}

}  // namespace
}  // namespace qw::levelcheck::test

namespace qw::levelcheck::test {
namespace {

// The margin is in display pixels: 24 on the phone, 5 on a picture 200 px wide shown as wide
// as the book's; a control that keeps that far away is fine.
TEST(Fairness, AControlKeptClearOfEveryChangeAndHotspotByTheMarginIsFair) {
    Fixture f = FairFixture();
    EXPECT_EQ(HudMarginPixels(f.settings.visibility, kWidth), 5);
    EXPECT_EQ(HudMarginPixels(f.settings.visibility, 1040), 24);
    HudCover cover;
    cover.pictureSize = {kWidth, kHeight};
    cover.b = {{120, 100, 200, 150}};  // 5 px right of the ball's hotspot (x 85..114)
    cover.a = {{0, 0, 30, 20}};
    f.settings.hudCover = cover;
    const LevelCheck check = f.Check();
    EXPECT_TRUE(check.Fair()) << Describe(check);
    EXPECT_EQ(check.cover.b.size(), 1u);
    EXPECT_EQ(check.coverMargin, 5);
}

// The layout publishes its cover for the book's 1040 x 780 pictures; on a picture of another
// size the same parts are covered.
TEST(Fairness, ACoverForTheBooksPicturesIsScaledToThePictureChecked) {
    std::string error;
    const auto cover = ParseHudCover(
        "hud_cover.json",
        R"({"pictureSize": [1040, 780], "A": [[20, 0, 160, 54]], "B": [[840, 732, 160, 48]]})",
        error);
    ASSERT_TRUE(cover) << error;
    const HudCover small = cover->ScaledTo({kWidth, kHeight});
    ASSERT_EQ(small.b.size(), 1u);
    EXPECT_EQ(small.b[0], (PixelBox{161, 140, 193, 150}));
    EXPECT_EQ(small.a[0], (PixelBox{3, 0, 35, 11}));
}

struct BadCover {
    const char* name;
    const char* text;
    const char* complaint;
};

class BadCoverFile : public testing::TestWithParam<BadCover> {};

TEST_P(BadCoverFile, IsRefusedWithTheReason) {
    std::string error;
    EXPECT_FALSE(ParseHudCover("hud_cover.json", GetParam().text, error));
    EXPECT_NE(error.find(GetParam().complaint), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Covers, BadCoverFile,
    testing::Values(
        BadCover{"NotJson", "{\"A\": [", "not valid JSON"},
        BadCover{"NoB", R"({"A": []})", "\"B\" must be a list"},
        BadCover{"ShortRect", R"({"A": [[1, 2, 3]], "B": []})", "\"A\"[0] must be"},
        BadCover{"EmptyRect", R"({"A": [], "B": [[1, 2, 0, 5]]})", "w and h above 0"},
        BadCover{"FractionalRect", R"({"A": [], "B": [[1.5, 2, 3, 5]]})", "whole pixels"},
        BadCover{"BadSize", R"({"pictureSize": [0, 780], "A": [], "B": []})", "\"pictureSize\""}),
    [](const testing::TestParamInfo<BadCover>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace qw::levelcheck::test
