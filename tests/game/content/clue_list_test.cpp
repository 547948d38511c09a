// A chapter's clue list: read with its pictures, and every fault named with the file and the
// entry, so that a bad list never half loads.
#include "game/content/clue_list.hpp"

#include <gtest/gtest.h>

#include "engine/assets/resources.hpp"
#include "engine/core/log.hpp"
#include "tests/support/media_fixtures.hpp"
#include "tests/support/temp_folder.hpp"

namespace qw::game::test {
namespace {

using qw::test::TempFolder;

// Gives each test a fresh asset folder holding clue pictures for levels 1 and 2 of chapter 2. A
// test that needs a list file writes it itself.
class ClueListFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        qw::test::WritePng(assets_.File("book/chapter2/level1/clue.png"), 16, 16, 0xff2040ffu);
        qw::test::WritePng(assets_.File("book/chapter2/level2/clue.png"), 16, 16, 0x20ff40ffu);
    }
    // Must stay declared before resources_, whose initializer reads its path; members are
    // initialized in declaration order.
    TempFolder assets_;
    Resources resources_{{assets_.path()}};
};

// The list names pictures without the .png ending that the files on disk have, so the loader has
// to resolve it.
TEST_F(ClueListFiles, LoadsEveryCluePictureWithItsLevel) {
    assets_.Write("book/chapter2/clues.json", R"({"clues": [
        {"spClue": "book/chapter2/level1/clue", "levelId": 1},
        {"spClue": "book/chapter2/level2/clue", "levelId": 2}]})");
    LogCapture logs;
    const auto list = LoadClueList(resources_, ClueListPath(2));
    // The first logged error is added to the failure message, with a guard because front() on an
    // empty list is undefined.
    ASSERT_TRUE(list) << (logs.errors().empty() ? "" : logs.errors().front());
    ASSERT_EQ(list->clues.size(), 2u);
    EXPECT_EQ(list->clues[1].levelId, 2);
    ASSERT_TRUE(list->clues[1].spClue);
    // The width of the 16 by 16 file from SetUp, which shows that the picture was really read and
    // not just named.
    EXPECT_EQ(list->clues[1].spClue->rect.w, 16);
    EXPECT_TRUE(logs.errors().empty());
}

// No test writes a list for chapter 7, so the path built by ClueListPath must turn up in the
// error.
TEST_F(ClueListFiles, AMissingListIsNamed) {
    LogCapture logs;
    EXPECT_FALSE(LoadClueList(resources_, ClueListPath(7)));
    ASSERT_FALSE(logs.errors().empty());
    EXPECT_NE(logs.errors().front().find("book/chapter7/clues.json"), std::string::npos);
}

struct BadList {
    const char* name;
    const char* text;
    const char* complaint;
};

// ClueListFiles already derives from testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class BadClueList : public ClueListFiles, public ::testing::WithParamInterface<BadList> {};

TEST_P(BadClueList, IsRefusedNamingTheFileAndTheEntry) {
    LogCapture logs;
    // The text is parsed directly and the path is never written to the folder; it is there to be
    // quoted in the error.
    EXPECT_FALSE(ParseClueList(GetParam().text, "assets/book/chapter2/clues.json", resources_));
    ASSERT_FALSE(logs.errors().empty());
    // More than one error is allowed here, but the last one must be the refusal that names the
    // file and the entry.
    const std::string& last = logs.errors().back();
    EXPECT_NE(last.find("assets/book/chapter2/clues.json"), std::string::npos) << last;
    EXPECT_NE(last.find(GetParam().complaint), std::string::npos) << last;
}

// LevelAsText puts its fault in the second entry after a good first one, so a single bad entry
// refuses the whole list. PictureMissing asks for level 9, for which SetUp writes no file.
INSTANTIATE_TEST_SUITE_P(
    ClueList, BadClueList,
    ::testing::Values(
        BadList{"NotJson", R"({"clues": [)", "not valid JSON"},
        BadList{"NoList", R"({"clue": []})", "clues: expected a list"},
        BadList{"EntryNotAnObject", R"({"clues": [3]})", "clues[0]: expected an object"},
        BadList{"LevelZero",
                R"({"clues": [{"spClue": "book/chapter2/level1/clue", "levelId": 0}]})",
                "clues[0].levelId"},
        BadList{"LevelAsText",
                R"({"clues": [{"spClue": "book/chapter2/level1/clue", "levelId": 1},
                              {"spClue": "book/chapter2/level2/clue", "levelId": "2"}]})",
                "clues[1].levelId"},
        BadList{"NoPicture", R"({"clues": [{"levelId": 1}]})", "clues[0].spClue"},
        BadList{"PictureMissing",
                R"({"clues": [{"spClue": "book/chapter2/level9/clue", "levelId": 9}]})",
                "'book/chapter2/level9/clue' does not load"},
        BadList{"UnsafePath", R"({"clues": [{"spClue": "../../etc/clue", "levelId": 1}]})",
                "does not load"}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace qw::game::test
