// Reading level templates: what the game needs is there, or the problem is named.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "tools/levelcheck/level_template.hpp"

namespace qw::levelcheck {
namespace {

using nlohmann::ordered_json;

// The sound template that the cases damage, built anew on each call so that no edit carries over.
// They reach into it by index: children 0, 1 and 2 are picture a, picture b and the points, so a
// node added or moved here must be followed in Point, Dif and the cases.
ordered_json ValidTemplate() {
    // The three points differ in the fields they may leave out: text is filled, empty or absent,
    // spriteClue is null, absent or a path, and only the first has a kind. None of this may count
    // as a problem.
    return ordered_json::parse(R"({
      "name": "level1",
      "children": [
        {"name": "a", "components": [{"type": "SpriteRenderer", "sprite": "book/chapter1/level1/a"}]},
        {"name": "b", "components": [{"type": "SpriteRenderer", "sprite": "book/chapter1/level1/b"}]},
        {"name": "points", "children": [
          {"name": "照片", "position": [-2.35, 1.10, 0],
           "components": [{"type": "DifPoint", "text": "the photo is missing", "enName": "photo",
                           "spriteClue": null, "kind": "removed"}]},
          {"name": "hidden", "active": false, "children": [
            {"name": "台灯", "position": [3.05, -0.40],
             "components": [{"type": "DifPoint", "text": "", "enName": "desk lamp"}]}]},
          {"name": "钟", "position": [0.5, 0.25, 1],
           "components": [{"type": "DifPoint", "enName": "clock", "spriteClue": "clues/clock"}]}
        ]}
      ]
    })");
}

TEST(LevelTemplate, ReadsPicturesAndPointsInDepthFirstOrder) {
    const ParsedTemplate parsed = ParseLevelTemplate(ValidTemplate().dump());
    ASSERT_TRUE(parsed.level);
    // The message is evaluated only when the check fails, so problems[0] is not touched while the
    // list is empty.
    EXPECT_TRUE(parsed.problems.empty()) << parsed.problems[0].message;
    const LevelTemplate& level = *parsed.level;
    EXPECT_EQ(level.name, "level1");
    EXPECT_EQ(level.spriteA, "book/chapter1/level1/a");
    EXPECT_EQ(level.spriteB, "book/chapter1/level1/b");
    // Stops the test here if a point is missing, since the lines below index up to 2.
    ASSERT_EQ(level.points.size(), 3u);
    EXPECT_EQ(level.points[0].name, "照片");
    EXPECT_EQ(level.points[0].kind, "removed");
    EXPECT_DOUBLE_EQ(level.points[0].x, -2.35);
    EXPECT_DOUBLE_EQ(level.points[0].y, 1.10);
    // A point on an inactive object counts, with a two-value position.
    EXPECT_EQ(level.points[1].name, "台灯");
    // The path joins the names from the root down, with the groups in between.
    EXPECT_EQ(level.points[1].nodePath, "level1/points/hidden/台灯");
    EXPECT_DOUBLE_EQ(level.points[1].x, 3.05);
    EXPECT_EQ(level.points[2].spriteClue, std::optional<std::string>("clues/clock"));
    EXPECT_DOUBLE_EQ(level.points[2].z, 1);
}

// One way to damage the sound template. The edit gets the root by reference, so it can change a
// field or replace the whole document.
struct BrokenTemplate {
    const char* name;
    std::function<void(ordered_json&)> breakIt;
    const char* problem;  // a fragment of the reported problem
    bool stillUsable;     // the pictures and points can still be checked
};

void PrintTo(const BrokenTemplate& c, std::ostream* os) {
    *os << c.name;
}

class TemplateProblems : public testing::TestWithParam<BrokenTemplate> {};

// Here i counts the direct children of "points", not the points themselves: 1 is the inactive
// group, which has no components. The non-const [] adds a missing key as null instead of failing,
// so a wrong index would quietly alter the template.
ordered_json& Point(ordered_json& t, int i) {
    return t["children"][2]["children"][i];
}
ordered_json& Dif(ordered_json& t, int i) {
    return Point(t, i)["components"][0];
}

TEST_P(TemplateProblems, AreNamed) {
    // The damaged template is turned back into text, so each case goes through the whole parser.
    ordered_json t = ValidTemplate();
    GetParam().breakIt(t);
    const ParsedTemplate parsed = ParseLevelTemplate(t.dump());
    ASSERT_FALSE(parsed.problems.empty());
    std::string all;
    // The messages are joined so that a case passes wherever its fragment stands among them, and a
    // failure prints them all.
    for (const auto& p : parsed.problems) all += p.message + "\n";
    EXPECT_NE(all.find(GetParam().problem), std::string::npos) << all;
    // Checked both ways: a level that is returned when it should be withheld fails as well.
    EXPECT_EQ(parsed.level.has_value(), GetParam().stillUsable) << all;
}

// Damage to the root's type or to a picture leaves no level, while damage to names, points or
// components is reported and the level is still returned. A root without a name is shown as <root>
// in paths, and components are counted from 0.
INSTANTIATE_TEST_SUITE_P(
    Fields, TemplateProblems,
    testing::Values(
        BrokenTemplate{"RootIsAList", [](ordered_json& tpl) { tpl = ordered_json::array(); },
                       "not a JSON object", false},
        BrokenTemplate{"NoPictureB", [](ordered_json& tpl) { tpl["children"].erase(1); },
                       "no child \"b\" (picture B)", false},
        BrokenTemplate{
            "PictureWithoutRenderer",
            [](ordered_json& tpl) { tpl["children"][0]["components"] = ordered_json::array(); },
            "child \"a\" has no SpriteRenderer", false},
        BrokenTemplate{
            "EmptySprite",
            [](ordered_json& tpl) { tpl["children"][1]["components"][0]["sprite"] = ""; },
            "child \"b\": the SpriteRenderer has no \"sprite\"", false},
        BrokenTemplate{"SpriteLeavingTheAssets",
                       [](ordered_json& tpl) {
                           tpl["children"][0]["components"][0]["sprite"] = "../secret/a";
                       },
                       "'../secret/a' is not a valid resource path", false},
        BrokenTemplate{"NoPoints", [](ordered_json& tpl) { tpl["children"].erase(2); },
                       "holds no DifPoint", true},
        BrokenTemplate{"RootWithoutName", [](ordered_json& tpl) { tpl.erase("name"); },
                       "<root>: the node has no \"name\"", true},
        BrokenTemplate{"PointWithoutName", [](ordered_json& tpl) { Point(tpl, 0).erase("name"); },
                       "a DifPoint's object needs a name", true},
        BrokenTemplate{"MissingEnName", [](ordered_json& tpl) { Dif(tpl, 0).erase("enName"); },
                       "level1/points/照片: DifPoint has no \"enName\"", true},
        BrokenTemplate{"EmptyEnName", [](ordered_json& tpl) { Dif(tpl, 2)["enName"] = ""; },
                       "level1/points/钟: DifPoint \"enName\" is empty", true},
        BrokenTemplate{"UnknownKind", [](ordered_json& tpl) { Dif(tpl, 0)["kind"] = "exploded"; },
                       "\"kind\" must be one of", true},
        BrokenTemplate{"ShortPosition", [](ordered_json& tpl) { Point(tpl, 0)["position"] = {1}; },
                       "\"position\" must be [x, y] or [x, y, z]", true},
        BrokenTemplate{"ComponentWithoutType", [](ordered_json& tpl) { Dif(tpl, 0).erase("type"); },
                       "component 0 has no \"type\"", true},
        BrokenTemplate{"ChildrenNotAList",
                       [](ordered_json& tpl) { tpl["children"][2]["children"] = "none"; },
                       "\"children\" must be a list", true}),
    [](const testing::TestParamInfo<BrokenTemplate>& param) {
        // GoogleTest accepts only letters, digits and underscores here, and each name once.
        return std::string(param.param.name);
    });

// Text that ends after a comma gives no level and exactly one problem, with no further complaints
// about missing pictures or points.
TEST(LevelTemplate, TextThatIsNotJsonIsAProblem) {
    const ParsedTemplate parsed = ParseLevelTemplate("{\"name\": \"level1\",");
    EXPECT_FALSE(parsed.level);
    ASSERT_EQ(parsed.problems.size(), 1u);
    EXPECT_NE(parsed.problems[0].message.find("not valid JSON"), std::string::npos);
}

TEST(LevelTemplate, ANumberTooLargeIsAProblemNamingItsPlace) {
    // On the second line the space, "x", the colon and another space fill columns 1 to 6, so the
    // number starts at column 7. It is valid JSON syntax but too large for a double.
    const ParsedTemplate parsed = ParseLevelTemplate("{\"name\": \"level1\",\n \"x\": 1e400}");
    EXPECT_FALSE(parsed.level);
    ASSERT_EQ(parsed.problems.size(), 1u);
    EXPECT_EQ(parsed.problems[0].message,
              "the template: not valid JSON at line 2, column 7: number overflow parsing '1e400'");
}

TEST(LevelTemplate, PointProblemsNameTheirPoint) {
    ordered_json t = ValidTemplate();
    Dif(t, 2)["enName"] = "";
    const ParsedTemplate parsed = ParseLevelTemplate(t.dump());
    ASSERT_EQ(parsed.problems.size(), 1u);
    // The index follows the depth-first order of the points: photo 0, desk lamp 1, clock 2. It
    // equals the child index given to Dif only because the group in between holds exactly one
    // point.
    EXPECT_EQ(parsed.problems[0].point, 2);
}

}  // namespace
}  // namespace qw::levelcheck
