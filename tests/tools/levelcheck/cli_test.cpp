// The command line on a small book written to disk: reports, exit codes and the three modes.
#include <gtest/gtest.h>

#include <sstream>

#include "fixture.hpp"
#include "tests/support/temp_folder.hpp"
#include "tools/levelcheck/cli.hpp"
#include "tools/levelcheck/level_files.hpp"

namespace qw::levelcheck::test {
namespace {

using qw::test::TempFolder;

// assets/book/book.json with chapter 1 (level 1 fair, level 2 with a hotspot on nothing) and
// chapter 2 (level 1 whose picture B is missing).
class Cli : public testing::Test {
  protected:
    void SetUp() override {
        // Everything lives under one assets root inside the temporary folder, so resource paths
        // such as book/chapter1/level1 are relative to root_.
        root_ = folder_.File("assets");
        WriteFile(root_ + "/book/book.json", R"({"bookName": "Test", "pictureSize": [200, 150],
            "hotspotSize": [30, 30],
            "chapters": [{"name": "One", "levelCount": 2}, {"name": "Two", "levelCount": 1}]})");
        fair_ = FairFixture();
        WriteLevel("book/chapter1/level1", fair_, true);
        Fixture unfair = FairFixture();
        // The pictures are alike around (20, 100). The 30x30 hotspot there covers x 5..34, y
        // 85..114, clear of the other three hotspots, so the level breaks one rule only and the
        // report can be expected to say "1 problem".
        unfair.points.push_back({"钟", "clock", 20, 100});
        WriteLevel("book/chapter1/level2", unfair, true);
        // The template still names picture B, but the file is not written, which makes this level
        // unreadable rather than unfair.
        WriteLevel("book/chapter2/level1", fair_, false);
    }

    // A failed ASSERT leaves only this helper, not SetUp; GoogleTest then skips the test body
    // because SetUp had a fatal failure.
    void WriteLevel(const std::string& path, const Fixture& f, bool withB) {
        WriteFile(root_ + "/" + path + ".json", f.TemplateJson(path + "/a", path + "/b"));
        // The pictures go in a folder named after the level, beside its JSON file, and that folder
        // must exist before SavePng writes into it.
        std::filesystem::create_directories(root_ + "/" + path);
        ASSERT_TRUE(SavePng(root_ + "/" + path + "/a.png", f.a));
        if (withB) {
            ASSERT_TRUE(SavePng(root_ + "/" + path + "/b.png", f.b));
        }
    }

    // Clears both streams first, so a test that runs the tool twice sees only the latest output
    // through Out() and Err().
    int Run(const std::vector<std::string>& args) {
        out_.str("");
        err_.str("");
        return RunLevelcheck(args, out_, err_);
    }
    std::string Level(int chapter, int level) const {
        return root_ + "/book/chapter" + std::to_string(chapter) + "/level" +
               std::to_string(level) + ".json";
    }
    std::string Out() const { return out_.str(); }
    std::string Err() const { return err_.str(); }

    TempFolder folder_;
    std::string root_;
    Fixture fair_;
    std::ostringstream out_, err_;
};

TEST_F(Cli, ChecksOneLevelFileFindingTheBookAndAssetsAboveIt) {
    // Neither --assets nor --book is given: the hotspot size and the picture paths depend on the
    // tool finding the book above the file.
    EXPECT_EQ(Run({Level(1, 1)}), kExitFair) << Err();
    EXPECT_EQ(Out(), Level(1, 1) + ": fair (3 points, 3 changes)\n");
}

TEST_F(Cli, ReportsAnUnfairLevelByRuleAndPoint) {
    EXPECT_EQ(Run({Level(1, 2)}), kExitUnfair) << Err();
    EXPECT_NE(Out().find(Level(1, 2) + ": UNFAIR, 1 problem\n"), std::string::npos) << Out();
    EXPECT_NE(Out().find("  [hotspot-without-change] point \"钟\" (clock)"), std::string::npos)
        << Out();
}

TEST_F(Cli, ChecksALevelByResourcePath) {
    // A resource path has no .json ending and is resolved against --assets. The report labels the
    // level with the argument as it was typed.
    EXPECT_EQ(Run({"--assets", root_, "book/chapter1/level1"}), kExitFair) << Err();
    EXPECT_EQ(Out(), "book/chapter1/level1: fair (3 points, 3 changes)\n");
}

TEST_F(Cli, HotspotOptionOverridesTheBook) {
    // The same level is fair at the book's 30x30. At 12x12 the ball's hotspot covers x 94..105,
    // while its change spans x 92..107 and so sticks out on both sides.
    EXPECT_EQ(Run({"--hotspot", "12x12", Level(1, 1)}), kExitUnfair);
    EXPECT_NE(Out().find("[change-outside-hotspot]"), std::string::npos) << Out();
}

TEST_F(Cli, ChecksTheWholeBookLevelByLevel) {
    // One unreadable level decides the exit code for the whole run, even though another level is
    // unfair. The run still carries on to report all three.
    EXPECT_EQ(Run({"--book", root_ + "/book/book.json"}), kExitUsage) << Err();
    const std::string out = Out();
    EXPECT_NE(out.find("book/chapter1/level1: fair"), std::string::npos) << out;
    EXPECT_NE(out.find("book/chapter1/level2: UNFAIR"), std::string::npos) << out;
    EXPECT_NE(out.find("book/chapter2/level1: UNREADABLE: picture B 'book/chapter2/level1/b' "
                       "not found"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("checked 3 levels: 1 fair, 1 unfair, 1 unreadable\n"), std::string::npos)
        << out;

    // With no level and no --book, the book is found under the assets root. The search text ":
    // fair" matches a level's own line but not the summary, which has a count before the word and
    // must survive --quiet.
    EXPECT_EQ(Run({"--assets", root_, "--quiet"}), kExitUsage);
    EXPECT_EQ(Out().find(": fair"), std::string::npos) << Out();
    EXPECT_NE(Out().find("checked 3 levels"), std::string::npos) << Out();
}

TEST_F(Cli, BookOfFairLevelsPasses) {
    // Replaces the book with one that lists a single level. The other levels stay on disk but are
    // not checked, and the chapter is found by its position, as it has no name here.
    WriteFile(root_ + "/book/book.json",
              R"({"hotspotSize": [30, 30], "chapters": [{"levelCount": 1}]})");
    EXPECT_EQ(Run({"--book", root_ + "/book/book.json"}), kExitFair) << Out() << Err();
    EXPECT_NE(Out().find("checked 1 level: 1 fair, 0 unfair, 0 unreadable"), std::string::npos);
}

TEST_F(Cli, PreviewDirGetsAPictureOfEachUnfairLevel) {
    const std::string dir = folder_.File("previews");
    std::filesystem::create_directories(dir);
    // The exit code is ignored because this book also holds an unreadable level. Slashes in the
    // resource path become underscores in the preview's file name.
    Run({"--book", root_ + "/book/book.json", "--preview-dir", dir});
    EXPECT_TRUE(IsRegularFile(dir + "/book_chapter1_level2.png")) << Out();
    EXPECT_FALSE(IsRegularFile(dir + "/book_chapter1_level1.png"));
}

struct UsageCase {
    const char* name;
    // "@level" stands for the path of the fair level. The table is built before any fixture has a
    // temporary folder, so the test substitutes the real path when it runs.
    std::vector<std::string> args;
    const char* says;  // fragment of the error or report
};

void PrintTo(const UsageCase& c, std::ostream* os) {
    *os << c.name;
}

// Takes the files and Run() from Cli. WithParamInterface adds only the parameter; TestWithParam
// would bring in a second testing::Test base.
class CliUsage : public Cli, public testing::WithParamInterface<UsageCase> {};

TEST_P(CliUsage, ExitsWithTwo) {
    std::vector<std::string> args;
    for (const auto& a : GetParam().args) args.push_back(a == "@level" ? Level(1, 1) : a);
    EXPECT_EQ(Run(args), kExitUsage);
    // Both streams are searched, since the message may be an error or part of the report.
    EXPECT_NE((Out() + Err()).find(GetParam().says), std::string::npos) << Out() << Err();
}

// The two level9.json rows differ only in --hotspot. With a size given, the run gets as far as the
// missing file; without one, it stops at the missing size. In OptionWithoutValue the option comes
// last, so no argument is left to serve as its value.
INSTANTIATE_TEST_SUITE_P(
    Args, CliUsage,
    testing::Values(UsageCase{"NothingToCheck", {}, "nothing to check"},
                    UsageCase{"UnknownOption", {"--fast", "@level"}, "unknown option --fast"},
                    UsageCase{"BadHotspot", {"--hotspot", "wide", "@level"}, "WxH"},
                    UsageCase{"OptionWithoutValue", {"@level", "--hotspot"}, "needs a value"},
                    UsageCase{"MissingLevelFile",
                              {"/nonexistent/level9.json", "--hotspot", "30x30"},
                              "UNREADABLE"},
                    UsageCase{"NoHotspotSize", {"/nonexistent/level9.json"}, "no hotspot size"},
                    UsageCase{"UnreadableBook",
                              {"--book", "/nonexistent/book.json"},
                              "cannot open '/nonexistent/book.json'"},
                    UsageCase{"AuthorWithoutOut", {"--author", "a.png", "b.png"}, "--out"}),
    [](const testing::TestParamInfo<UsageCase>& param) { return std::string(param.param.name); });

TEST_F(Cli, AuthorWritesATemplateForThePicturePair) {
    // The file name also supplies the level's name, checked below as level5.
    const std::string out = folder_.File("draft/level5.json");
    std::filesystem::create_directories(folder_.File("draft"));
    const std::string a = root_ + "/book/chapter1/level1/a.png";
    const std::string b = root_ + "/book/chapter1/level1/b.png";
    ASSERT_EQ(Run({"--author", a, b, "--out", out, "--book", root_ + "/book/book.json"}), kExitFair)
        << Err();
    // The cup at pixel (50, 40) comes first in reading order: (50 - 100) / 100 = -0.50 and (75 -
    // 40) / 100 = 0.35.
    EXPECT_NE(Out().find("point1 at (-0.50, 0.35)"), std::string::npos) << Out();
    std::string error;
    const auto text = ReadTextFile(out, error);
    ASSERT_TRUE(text) << error;
    const ParsedTemplate parsed = ParseLevelTemplate(*text);
    ASSERT_TRUE(parsed.level);
    EXPECT_EQ(parsed.level->name, "level5");
    // The absolute picture paths given on the command line must come out relative to the assets
    // root and without .png, the form in which templates name their sprites.
    EXPECT_EQ(parsed.level->spriteA, "book/chapter1/level1/a");
    EXPECT_EQ(parsed.level->spriteB, "book/chapter1/level1/b");
    EXPECT_EQ(parsed.level->points.size(), 3u);
}

TEST_F(Cli, PreviewWritesAPngOfBothPictures) {
    const std::string png = folder_.File("level2.png");
    // The preview does not change the verdict: the exit code is still that of the unfair level,
    // and the picture is written all the same.
    EXPECT_EQ(Run({"--preview", Level(1, 2), "--out", png}), kExitUnfair) << Err();
    std::string error;
    const auto image = LoadImage(png, error);
    ASSERT_TRUE(image) << error;
    EXPECT_EQ(image->width, kWidth);
    // The two pictures are stacked vertically, so the width stays that of one.
    EXPECT_EQ(image->height, 2 * kHeight);
}

}  // namespace
}  // namespace qw::levelcheck::test

namespace qw::levelcheck::test {
namespace {

// A phone-sized level whose suitcase is gone in picture B right where the game's hint button
// lies over picture B (as the layout of this build publishes it): unfair, though fair as a
// pair of pictures alone.
class CoveredLevel : public testing::Test {
  protected:
    void SetUp() override {
        Image a(1040, 780, kPaper), b(1040, 780, kPaper);
        // Drawn alike in both pictures, so it is scenery and not a change.
        FillRect(a, 100, 100, 300, 200, {90, 110, 70});
        FillRect(b, 100, 100, 300, 200, {90, 110, 70});
        FillRect(a, 880, 700, 950, 770, {120, 50, 40});  // the suitcase, removed in B
        Fixture f;
        f.a = a;
        f.b = b;
        // The 150x150 hotspot covers x 840..989, y 625..774 and holds the whole suitcase (x
        // 880..949, y 700..769). Centred on the suitcase at y 735 it would reach y 809, below the
        // picture's last row at 779, and break another rule.
        f.points = {{"手提箱", "suitcase", 915, 700}};
        file_ = folder_.File("book/chapter1/level1.json");
        WriteFile(file_, f.TemplateJson());
        std::filesystem::create_directories(folder_.File("book/chapter1/level1"));
        ASSERT_TRUE(SavePng(folder_.File("book/chapter1/level1/a.png"), f.a));
        ASSERT_TRUE(SavePng(folder_.File("book/chapter1/level1/b.png"), f.b));
        WriteFile(folder_.File("book/book.json"),
                  R"({"pictureSize": [1040, 780], "hotspotSize": [150, 150],
                      "chapters": [{"levelCount": 1}]})");
    }
    int Run(const std::vector<std::string>& args) {
        out_.str("");
        err_.str("");
        return RunLevelcheck(args, out_, err_);
    }
    TempFolder folder_;
    std::string file_;
    std::ostringstream out_, err_;
};

TEST_F(CoveredLevel, FailsUnderTheGamesHintButtonAndPassesWithoutIt) {
    std::string error;
    // The text is kept as well as parsed, because it is later written beside the book to test
    // automatic discovery.
    const auto text = ReadTextFile(QW_HUD_COVER, error);
    ASSERT_TRUE(text) << error;
    const auto cover = ParseHudCover(QW_HUD_COVER, *text, error);
    ASSERT_TRUE(cover) << error;
    ASSERT_FALSE(cover->b.empty()) << "the layout publishes no control over picture B";

    EXPECT_EQ(Run({"--hud-cover", QW_HUD_COVER, file_}), kExitUnfair) << err_.str();
    EXPECT_NE(out_.str().find("[covered-by-control] change at"), std::string::npos) << out_.str();
    EXPECT_NE(out_.str().find("under the control over picture B"), std::string::npos) << out_.str();

    // The same level with an empty cover must pass, which shows that the cover alone made it
    // unfair.
    WriteFile(folder_.File("nothing.json"), R"({"A": [], "B": []})");
    EXPECT_EQ(Run({"--hud-cover", folder_.File("nothing.json"), file_}), kExitFair)
        << out_.str() << err_.str();

    // Found by itself beside the book, as the build's assets hold it.
    WriteFile(folder_.File("layout/hud_cover.json"), *text);
    EXPECT_EQ(Run({file_}), kExitUnfair) << out_.str() << err_.str();
    // The rectangle has three numbers instead of four. A broken cover that the tool found by
    // itself must end the run with an error, not be skipped as if there were none.
    WriteFile(folder_.File("layout/hud_cover.json"), R"({"A": [[1, 2, 3]]})");
    EXPECT_EQ(Run({file_}), kExitUsage);
    EXPECT_NE(err_.str().find("hud_cover.json: \"A\"[0] must be"), std::string::npos) << err_.str();
}

}  // namespace
}  // namespace qw::levelcheck::test
