// Author mode: one proposed point per change, at the right place, in a template that checks.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "fixture.hpp"
#include "tools/levelcheck/author.hpp"

namespace qw::levelcheck::test {
namespace {

// Runs author mode on generated picture pairs and follows its result through to a level that
// passes the checker. ProposePoints compares the two pictures and returns named points with
// warnings, AuthorTemplateJson turns them into template text, and ParseLevelTemplate and
// CheckLevel read that text back as they would a finished level.
TEST(Author, ProposesOnePointPerChangeWithItsKind) {
    const Fixture f = FairFixture();
    const Proposal proposal = ProposePoints(f.a, f.b, f.settings);
    EXPECT_TRUE(proposal.warnings.empty()) << proposal.warnings[0];
    ASSERT_EQ(proposal.points.size(), 3u);
    struct Expected {
        const char* name;
        // In picture pixels; ContentX and ContentY convert them to the template's units, measured
        // from the picture's centre with y upwards, 100 px to a unit. In the 200x150 picture the
        // ball at (100, 110) becomes (0, (75 - 110) / 100) = (0, -0.35).
        double px, py;
        const char* kind;
    };
    // Reading order of the changes: the cup (top left), the box, the ball.
    const Expected expected[] = {{"point1", 50, 40, "removed"},
                                 {"point2", 150, 45, "recoloured"},
                                 {"point3", 100, 110, "added"}};
    for (std::size_t i = 0; i < 3; ++i) {
        const ProposedPoint& p = proposal.points[i];
        EXPECT_EQ(p.name, expected[i].name);
        // One pixel is 0.01 units, so the tolerance allows a point to be one pixel off, plus a
        // little for rounding.
        EXPECT_NEAR(p.x, ContentX(expected[i].px), 0.011) << p.name;
        EXPECT_NEAR(p.y, ContentY(expected[i].py), 0.011) << p.name;
        EXPECT_EQ(p.kind, expected[i].kind) << p.name;
    }
}

TEST(Author, TemplateChecksFairOnceTheDesignerNamesThePoints) {
    const Fixture f = FairFixture();
    const Proposal proposal = ProposePoints(f.a, f.b, f.settings);
    const std::string text = AuthorTemplateJson({"level7", "book/c/a", "book/c/b"}, proposal);

    const ParsedTemplate draft = ParseLevelTemplate(text);
    ASSERT_TRUE(draft.level);
    EXPECT_EQ(draft.level->name, "level7");
    EXPECT_EQ(draft.level->spriteA, "book/c/a");
    EXPECT_EQ(draft.level->spriteB, "book/c/b");
    ASSERT_EQ(draft.level->points.size(), 3u);
    EXPECT_EQ(draft.level->points[2].name, "point3");
    EXPECT_EQ(draft.problems.size(), 3u);  // one empty enName per point
    // The draft parses into a usable level, yet the empty names alone must keep it from passing.
    EXPECT_FALSE(CheckLevel(draft, &f.a, &f.b, f.settings).Fair());

    nlohmann::json filled = nlohmann::json::parse(text);
    // The third child holds the points. If the template's layout moved, the non-const operator[]
    // would add nulls instead of failing, the loop would name nothing, and the check below would
    // fail on the empty names.
    for (auto& point : filled["children"][2]["children"])
        point["components"][0]["enName"] = "thing";
    const LevelCheck check = CheckLevel(ParseLevelTemplate(filled.dump()), &f.a, &f.b, f.settings);
    EXPECT_TRUE(check.Fair()) << check.issues[0].message;
}

TEST(Author, WarnsAboutChangesLargerThanAHotspotAndTouchingProposals) {
    Fixture f = FairFixture();
    FillRect(f.b, 20, 100, 64, 108, {60, 40, 30});  // 44 px wide, hotspots are 30
    // The centres are 178 - 150 = 28 px apart, less than the hotspot width of 30.
    FillCircle(f.b, 178, 50, 4, {60, 40, 30});      // next to the box: their hotspots overlap
    const Proposal proposal = ProposePoints(f.a, f.b, f.settings);
    ASSERT_EQ(proposal.points.size(), 5u);
    // Joined into one string because the order of the warnings is not part of the test. The
    // numbers follow reading order, so the new dot takes point3, which was the ball's name in the
    // plain fixture.
    std::string all;
    for (const auto& w : proposal.warnings) all += w + "\n";
    EXPECT_NE(all.find("is larger than a hotspot (30x30)"), std::string::npos) << all;
    EXPECT_NE(all.find("point2 and point3: their hotspots overlap"), std::string::npos) << all;
}

TEST(Author, IdenticalPicturesGiveNoPointsAndAWarning) {
    const Image a = Scene();
    const Proposal proposal = ProposePoints(a, a, {});
    EXPECT_TRUE(proposal.points.empty());
    ASSERT_EQ(proposal.warnings.size(), 1u);
}

}  // namespace
}  // namespace qw::levelcheck::test
