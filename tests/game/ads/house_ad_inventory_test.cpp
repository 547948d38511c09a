/*
 * Checks how house ads are put together from a book and its optional story lines, and how those
 * lines are read from a file that may be damaged. The creative tests build a small book from level
 * counts per chapter and hand the lines over directly, so they need no file. The loading test goes
 * the other way: it writes a file into a temporary folder, reads it through the resource layer and
 * compares both the lines kept and the errors logged.
 */
#include "game/ads/house_ad_inventory.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/resources.hpp"
#include "engine/core/log.hpp"
#include "tests/game/support/book_fixture.hpp"
#include "tests/support/temp_folder.hpp"

namespace qw::game::test {
namespace {

std::vector<std::string> Headlines(const std::vector<sdk::HouseAdCreative>& creatives) {
    std::vector<std::string> out;
    for (const auto& c : creatives) out.push_back(c.headline);
    return out;
}

TEST(HouseAdInventory, TheChaptersAheadComeFirstTheNextOneAsTheNextCase) {
    BookFixture f({12, 12, 4});
    const std::map<int, std::vector<std::string>> lines = {{2, {"The rain never stops."}}};
    const auto creatives = HouseAdCreatives(*f.book, 1, lines);
    EXPECT_EQ(Headlines(creatives),
              (std::vector<std::string>{"Next case: Chapter 2", "Coming up: Chapter 3"}));
    EXPECT_EQ(creatives[0].lines, std::vector<std::string>{"The rain never stops."});
    EXPECT_TRUE(creatives[1].lines.empty());
    // The preview, then scenes of levels 2, 6 and 10 as far as the chapter has them.
    EXPECT_EQ(creatives[0].pictures,
              (std::vector<std::string>{"book/chapter_preview/chapter2", "book/chapter2/level2/a",
                                        "book/chapter2/level6/a", "book/chapter2/level10/a"}));
    // Chapter 3 has four levels, so of the scenes at 2, 6 and 10 only level 2 exists: the preview
    // plus one scene makes two.
    EXPECT_EQ(creatives[1].pictures.size(), 2u);
}

TEST(HouseAdInventory, InTheLastChapterTheCasesBehindAreShown) {
    BookFixture f({12, 12});
    const auto creatives = HouseAdCreatives(*f.book, 2, {});
    // The current chapter is itself among the cases to revisit, after the ones before it.
    EXPECT_EQ(Headlines(creatives), (std::vector<std::string>{"Revisit the case: Chapter 1",
                                                              "Revisit the case: Chapter 2"}));
}

TEST(HouseAdInventory, StoryLinesComeFromTheHouseAdsFileAndADamagedOneIsNamed) {
    // Damage costs as little as possible: in the second case key "x" loses its own entry and the
    // number 7 its own place, so chapter 2 keeps "b".
    struct Case {
        const char* text;
        std::map<int, std::vector<std::string>> lines;
        const char* error;  // empty: none
    } cases[] = {
        {R"({"chapters": {"1": ["a", "b"], "3": ["c"]}})", {{1, {"a", "b"}}, {3, {"c"}}}, ""},
        {R"({"chapters": {"x": ["a"], "2": ["b", 7]}})",
         {{2, {"b"}}},
         "house ads 'ads/house_ads.json': chapter \"x\" needs a chapter id from 1"},
        {"[1, 2]", {}, "house ads 'ads/house_ads.json': expected an object"},
        {"{not json", {}, "house ads 'ads/house_ads.json': expected an object"},
    };
    for (const Case& c : cases) {
        qw::test::TempFolder folder;
        folder.Write("ads/house_ads.json", c.text);
        Resources resources{{folder.path()}};
        // A capture per case keeps one case's error from satisfying the next.
        LogCapture log;
        EXPECT_EQ(LoadHouseAdLines(resources), c.lines) << c.text;
        if (*c.error) {
            EXPECT_TRUE(log.HasError(c.error)) << c.text;
        } else {
            EXPECT_TRUE(log.errors().empty()) << c.text;
        }
    }
}

}  // namespace
}  // namespace qw::game::test
