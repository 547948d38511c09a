#include "engine/render/line_breaker.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qw {
namespace {

// Ten pixels per character, whatever its byte length: a split inside a UTF-8 sequence shows
// up as a wrong width and as a broken string.
float TenPerCharacter(std::string_view s) {
    float w = 0;
    for (std::size_t i = 0; i < s.size(); i += Utf8SequenceLength(s, i)) w += 10;
    return w;
}

TEST(BreakLines, BreaksAtTheLastOpportunityThatFits) {
    struct Case {
        const char* text;
        float width;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"", 0, {""}},
        {"one line, no wrapping", 0, {"one line, no wrapping"}},
        {"fits", 40, {"fits"}},
        {"a\n\nb", 0, {"a", "", "b"}},
        {"aa bb cc", 50, {"aa bb", "cc"}},
        {"aa bb cc", 49, {"aa", "bb", "cc"}},
        {"aa   bb", 30, {"aa", "bb"}},           // spaces at a break are dropped
        {"  aa bb", 30, {"aa", "bb"}},           // also leading ones of a wrapped line
        {"abcdefgh", 30, {"abc", "def", "gh"}},  // a word wider than a line
        {"ab abcdefgh", 30, {"ab", "abc", "def", "gh"}},
        {"abc", 5, {"a", "b", "c"}},                 // at least one character per line
        {"照片照片照", 20, {"照片", "照片", "照"}},  // CJK breaks between characters
        {"ab照片", 30, {"ab照", "片"}},
        {"café olé", 40, {"café", "olé"}},
        {"first line\nsecond line", 60, {"first", "line", "second", "line"}},
        {"    ", 20, {""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("'") + c.text + "' at " + std::to_string(c.width));
        EXPECT_EQ(BreakLines(c.text, c.width, TenPerCharacter), c.lines);
    }
}

TEST(BreakLines, NeverSplitsAUtf8Sequence) {
    const std::string text = "é照😀é照😀";
    for (const std::string& line : BreakLines(text, 10, TenPerCharacter))
        EXPECT_EQ(TenPerCharacter(line), 10) << line;
}

}  // namespace
}  // namespace qw
