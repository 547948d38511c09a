#include "engine/device/uri_escape.hpp"

#include <gtest/gtest.h>

namespace qw {
namespace {

struct EscapeCase {
    const char* name;
    std::string input;
    std::string expected;
};

void PrintTo(const EscapeCase& c, std::ostream* out) {
    *out << c.name;
}

class EscapeUriStringTest : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(EscapeUriStringTest, EscapesWhatIsNeitherUnreservedNorReserved) {
    EXPECT_EQ(EscapeUriString(GetParam().input), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Strings, EscapeUriStringTest,
    ::testing::Values(
        EscapeCase{"Empty", "", ""}, EscapeCase{"UnreservedKept", "AZaz09-._~", "AZaz09-._~"},
        EscapeCase{"ReservedKept", ":/?#[]@!$&'()*+,;=", ":/?#[]@!$&'()*+,;="},
        EscapeCase{"Spaces", "a b  c", "a%20b%20%20c"},
        EscapeCase{"PercentItself", "100%", "100%25"},
        EscapeCase{"AlreadyEscapedIsEscapedAgain", "%20", "%2520"},
        EscapeCase{"OtherAscii", "\"<>\\^`{|}", "%22%3C%3E%5C%5E%60%7B%7C%7D"},
        EscapeCase{"ControlBytes", std::string("\0\t\n\x7f", 4), "%00%09%0A%7F"},
        EscapeCase{"TwoByteUtf8", "caf\xC3\xA9", "caf%C3%A9"},
        EscapeCase{"FourByteUtf8", "\xF0\x9F\x95\xB5", "%F0%9F%95%B5"},
        EscapeCase{"MailtoWithSubjectAndBody",
                   "mailto:help@example.com?subject=Quarrelwick feedback&body=Model: Pixel 7\n"
                   "Version 1.2",
                   "mailto:help@example.com?subject=Quarrelwick%20feedback&body=Model:%20Pixel%207"
                   "%0AVersion%201.2"},
        EscapeCase{"WebAddressKeepsItsStructure",
                   "https://example.com/a path/?q=\xE6\x8E\xA2&x=[1]#top",
                   "https://example.com/a%20path/?q=%E6%8E%A2&x=[1]#top"}),
    [](const ::testing::TestParamInfo<EscapeCase>& param) {
        return std::string(param.param.name);
    });

class EscapeUriQueryValueTest : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(EscapeUriQueryValueTest, EscapesEverythingThatCouldEndOrStartAQueryField) {
    EXPECT_EQ(EscapeUriQueryValue(GetParam().input), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Values, EscapeUriQueryValueTest,
    ::testing::Values(EscapeCase{"Empty", "", ""},
                      EscapeCase{"UnreservedKept", "AZaz09-._~", "AZaz09-._~"},
                      EscapeCase{"HarmlessDelimitersKept", "!$'()*,;:@", "!$'()*,;:@"},
                      EscapeCase{"FieldDelimitersEscaped", "&=?#", "%26%3D%3F%23"},
                      EscapeCase{"PlusSlashAndBracketsEscaped", "+/[]", "%2B%2F%5B%5D"},
                      EscapeCase{"Spaces", "a b", "a%20b"},
                      EscapeCase{"PercentItself", "5%", "5%25"},
                      EscapeCase{"ControlBytes", std::string("\0\r\n", 3), "%00%0D%0A"},
                      EscapeCase{"Utf8", "caf\xC3\xA9", "caf%C3%A9"}),
    [](const ::testing::TestParamInfo<EscapeCase>& param) {
        return std::string(param.param.name);
    });

}  // namespace
}  // namespace qw
