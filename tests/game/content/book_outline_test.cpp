/*
 * Parses book outlines from JSON text and checks both outcomes. A good outline is turned into
 * chapter objects under a book object and then read back through BookInfo, which shows that
 * parsing and building agree. Bad outlines run through one table-driven test, where the parser
 * must return nothing and log a single error holding the file name and the complaint listed for
 * that case. No file is read here: the path given to the parser serves to label its errors.
 */
#include "game/content/book_outline.hpp"

#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "game/content/book_info.hpp"

namespace qw::game::test {
namespace {

// The outline carries no chapter ids. They follow from the list order, so "The Study" is looked up
// as chapter 1 and "Rain" as chapter 2.
TEST(BookOutline, ParsesChaptersAndSizesAndBuildsChapterObjects) {
    const auto outline = ParseBookOutline(R"({"bookName": "Casebook", "pictureSize": [1040, 780],
        "hotspotSize": [150, 140], "chapters": [{"name": "The Study", "levelCount": 12, "comicLevelIds": [1, 7]},
        {"name": "Rain", "levelCount": 3}]})",
                                          "book.json");
    // Asserted, since every later line dereferences the outline.
    ASSERT_TRUE(outline);
    EXPECT_EQ(outline->hotspotSize.y, 140);
    World world;
    GameObject* bookObj = world.CreateObject("book");
    auto* book = bookObj->AddComponent<BookInfo>();
    BuildChapters(*bookObj, *outline);
    ASSERT_EQ(book->ChapterList().size(), 2u);
    EXPECT_TRUE(book->GetChapterById(1)->HasComic(7));
    // Chapter 1 does have a comic at level 1, so this fails if comic ids leak from one chapter to
    // another. It also covers a chapter that leaves comicLevelIds out.
    EXPECT_FALSE(book->GetChapterById(2)->HasComic(1));
    EXPECT_EQ(book->GetChapterById(2)->title, "Rain");
}

struct BadOutline {
    const char* name;
    const char* text;
    // A part of the expected message, matched anywhere in the error line, so a case can give the
    // field alone or the full wording.
    const char* complaint;
};

class BadOutlineTable : public ::testing::TestWithParam<BadOutline> {};

TEST_P(BadOutlineTable, IsRefusedWithAnErrorNamingTheFileAndField) {
    LogCapture logs;
    EXPECT_FALSE(ParseBookOutline(GetParam().text, "assets/book/book.json"));
    // One fault must give one line, and the checks below index that line.
    ASSERT_EQ(logs.errors().size(), 1u);
    EXPECT_NE(logs.errors()[0].find("assets/book/book.json"), std::string::npos);
    EXPECT_NE(logs.errors()[0].find(GetParam().complaint), std::string::npos) << logs.errors()[0];
}

// Number cases fail at different stages. 1e400 is beyond a double, so parsing itself stops; 1e39
// parses and is refused by the size check. 5000000000 is above the int maximum of 2147483647 and
// must be reported as out of range, not wrapped. The comic case asks for level 3 in a chapter of
// 2. Each name becomes part of a test name, so it must be unique and use only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    BookOutline, BadOutlineTable,
    ::testing::Values(
        BadOutline{"not_json", "{chapters", "not valid JSON at line 1, column 2"},
        BadOutline{"number_beyond_a_double",
                   R"({"chapters": [{"levelCount": 2}], "pictureSize": [1e400, 5]})",
                   "number overflow parsing '1e400'"},
        BadOutline{"hotspot_beyond_a_float",
                   R"({"hotspotSize": [1e39, 150], "chapters": [{"levelCount": 2}]})",
                   "hotspotSize: expected [width, height] of numbers above 0 and up to 4096, got "
                   "[1e+39,150]"},
        BadOutline{"name_not_a_string", R"({"bookName": 3, "chapters": [{"levelCount": 2}]})",
                   "bookName: expected a string, got 3"},
        BadOutline{"chapter_name_not_a_string",
                   R"({"chapters": [{"levelCount": 2, "name": ["x"]}]})",
                   "chapters[0].name: expected a string"},
        BadOutline{"level_count_beyond_an_int", R"({"chapters": [{"levelCount": 5000000000}]})",
                   "chapters[0].levelCount: expected a whole number from 1 to 1000"},
        BadOutline{"comics_not_a_list", R"({"chapters": [{"levelCount": 2, "comicLevelIds": 1}]})",
                   "chapters[0].comicLevelIds: expected a list of level ids, got 1"},
        BadOutline{
            "nested_too_deep",
            R"({"chapters": [[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]})",
            "values nest deeper than 64 levels"},
        BadOutline{"no_chapters", R"({"bookName": "x"})", "chapters"},
        BadOutline{"zero_levels", R"({"chapters": [{"levelCount": 0}]})", "chapters[0].levelCount"},
        BadOutline{"comic_outside_chapter",
                   R"({"chapters": [{"levelCount": 2, "comicLevelIds": [3]}]})", "comicLevelIds"},
        BadOutline{"bad_hotspot", R"({"hotspotSize": [0, 5], "chapters": [{"levelCount": 2}]})",
                   "hotspotSize"}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace qw::game::test
