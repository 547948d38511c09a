#include "game/content/book_outline.hpp"

#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "game/content/book_info.hpp"

namespace qw::game::test {
namespace {

TEST(BookOutline, ParsesChaptersAndSizesAndBuildsChapterObjects) {
    const auto outline = ParseBookOutline(R"({"bookName": "Casebook", "pictureSize": [1040, 780],
        "hotspotSize": [150, 140], "chapters": [{"name": "The Study", "levelCount": 12, "comicLevelIds": [1, 7]},
        {"name": "Rain", "levelCount": 3}]})",
                                          "book.json");
    ASSERT_TRUE(outline);
    EXPECT_EQ(outline->hotspotSize.y, 140);
    World world;
    GameObject* bookObj = world.CreateObject("book");
    auto* book = bookObj->AddComponent<BookInfo>();
    BuildChapters(*bookObj, *outline);
    ASSERT_EQ(book->ChapterList().size(), 2u);
    EXPECT_TRUE(book->GetChapterById(1)->HasComic(7));
    EXPECT_FALSE(book->GetChapterById(2)->HasComic(1));
    EXPECT_EQ(book->GetChapterById(2)->title, "Rain");
}

struct BadOutline {
    const char* name;
    const char* text;
    const char* complaint;
};

class BadOutlineTable : public ::testing::TestWithParam<BadOutline> {};

TEST_P(BadOutlineTable, IsRefusedWithAnErrorNamingTheFileAndField) {
    LogCapture logs;
    EXPECT_FALSE(ParseBookOutline(GetParam().text, "assets/book/book.json"));
    ASSERT_EQ(logs.errors().size(), 1u);
    EXPECT_NE(logs.errors()[0].find("assets/book/book.json"), std::string::npos);
    EXPECT_NE(logs.errors()[0].find(GetParam().complaint), std::string::npos) << logs.errors()[0];
}

INSTANTIATE_TEST_SUITE_P(
    BookOutline, BadOutlineTable,
    ::testing::Values(
        BadOutline{"not_json", "{chapters", "parse"},
        BadOutline{"no_chapters", R"({"bookName": "x"})", "chapters"},
        BadOutline{"zero_levels", R"({"chapters": [{"levelCount": 0}]})", "chapters[0].levelCount"},
        BadOutline{"comic_outside_chapter",
                   R"({"chapters": [{"levelCount": 2, "comicLevelIds": [3]}]})", "comicLevelIds"},
        BadOutline{"bad_hotspot", R"({"hotspotSize": [0, 5], "chapters": [{"levelCount": 2}]})",
                   "hotspotSize"}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace qw::game::test
