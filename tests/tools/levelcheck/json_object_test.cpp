// The book outline and the hud cover, damaged: each fault is refused with a message that names
// the file, and for bad JSON the place and the reason, as the game's own readers do.
#include <gtest/gtest.h>

#include <string>

#include "tools/levelcheck/book_outline.hpp"
#include "tools/levelcheck/hud_cover.hpp"

namespace qw::levelcheck::test {
namespace {

enum class Reader { Outline, Cover };

// The name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores. The message is compared whole, so a change of wording in a reader has to be made
// here too.
struct DamagedFile {
    const char* name;
    Reader reader;
    std::string text;
    std::string message;
};

// The reader's error, or "read" when it took the text.
std::string ErrorOf(const DamagedFile& c) {
    std::string error;
    // The file names given here must match the ones that begin the expected messages.
    const bool read = c.reader == Reader::Outline
                          ? ParseBookOutline("book/book.json", c.text, error).has_value()
                          : ParseHudCover("layout/hud_cover.json", c.text, error).has_value();
    // Damaged text that is accepted shows up as "read" against the expected message.
    return read ? "read" : error;
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// DamagedFile.
void PrintTo(const DamagedFile& c, std::ostream* os) {
    *os << c.name;
}

class DamagedContentFile : public testing::TestWithParam<DamagedFile> {};

TEST_P(DamagedContentFile, IsRefusedNamingTheFileThePlaceAndTheReason) {
    EXPECT_EQ(ErrorOf(GetParam()), GetParam().message);
}

// Lines and columns count from 1. Text cut short is reported one past its end: the first case has
// 14 characters, hence column 15. A number is reported at its first digit; 1e400 is beyond the
// range of a double. In the nesting case the object and its list are levels 1 and 2, and the 70
// extra brackets start at column 15, so column 77 holds the 63rd of them, level 65, the first one
// past the limit. Chapters also count from 1, so the second entry is "chapter 2".
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedContentFile,
    testing::Values(
        DamagedFile{
            "OutlineCutShort", Reader::Outline, "{\"chapters\": [",
            "book/book.json: not valid JSON at line 1, column 15: syntax error while parsing "
            "value - unexpected end of input; expected '[', '{', or a literal"},
        DamagedFile{"OutlineNumberTooLarge", Reader::Outline,
                    "{\"chapters\": [\n  {\"levelCount\": 1e400}\n]}",
                    "book/book.json: not valid JSON at line 2, column 18: number overflow parsing "
                    "'1e400'"},
        DamagedFile{"OutlineNestedTooDeep", Reader::Outline,
                    "{\"chapters\": [" + std::string(70, '[') + std::string(70, ']') + "]}",
                    "book/book.json: not valid JSON at line 1, column 77: values nest deeper "
                    "than 64 levels"},
        DamagedFile{"OutlineNotAnObject", Reader::Outline, "[{\"levelCount\": 3}]",
                    "book/book.json: the outline is not a JSON object"},
        DamagedFile{"OutlineBadChapter", Reader::Outline,
                    R"({"chapters": [{"levelCount": 3}, {"levelCount": -1}]})",
                    "book/book.json: chapter 2: \"levelCount\" must be a whole number of levels"},
        DamagedFile{
            "CoverCutShort", Reader::Cover, "{\"A\": [\n  [20, 0, 160,",
            "layout/hud_cover.json: not valid JSON at line 2, column 15: syntax error while "
            "parsing value - unexpected end of input; expected '[', '{', or a literal"},
        DamagedFile{"CoverNumberTooLarge", Reader::Cover, R"({"A": [[1e999, 0, 1, 1]], "B": []})",
                    "layout/hud_cover.json: not valid JSON at line 1, column 9: number overflow "
                    "parsing '1e999'"},
        DamagedFile{"CoverNotAnObject", Reader::Cover, "\"A\"",
                    "layout/hud_cover.json: the cover is not a JSON object"},
        DamagedFile{"CoverWithoutB", Reader::Cover, R"({"A": [[20, 0, 160, 54]]})",
                    "layout/hud_cover.json: \"B\" must be a list of [x, y, w, h]"}),
    [](const testing::TestParamInfo<DamagedFile>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace qw::levelcheck::test
