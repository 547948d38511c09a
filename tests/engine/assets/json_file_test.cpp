/*
 * Checks that ParseJsonFile turns text into a JSON document or into an error that begins with the
 * file name, line, column and reason, and that JsonExcerpt cuts a long value short. The text is
 * handed in directly, so "f.json" serves just as the name to report.
 */
#include "engine/assets/json_file.hpp"

#include <gtest/gtest.h>

namespace qw {
namespace {

std::string Nested(int depth) {
    return std::string(static_cast<std::size_t>(depth), '[') +
           std::string(static_cast<std::size_t>(depth), ']');
}

TEST(JsonFile, EveryFaultNamesTheFileThePlaceAndTheReason) {
    struct Case {
        const char* name;
        std::string text;
        const char* error;
    };
    const Case cases[] = {
        {"empty", "",
         "f.json: not valid JSON at line 1, column 1: syntax error while parsing value"},
        {"cut short", "{\"a\": [1,\n 2,", "f.json: not valid JSON at line 2, column 4:"},
        {"a number too large for a double", "{\"fps\":\n  1e400}",
         "f.json: not valid JSON at line 2, column 3: number overflow parsing '1e400'"},
        {"trailing text", "{} x", "f.json: not valid JSON at line 1, column 4:"},
        {"invalid UTF-8", "[\"\xff\"]", "f.json: not valid JSON at line 1, column 3:"},
        {"nested too deep", "{\"a\":\n" + Nested(65),
         "f.json: not valid JSON at line 2, column 64: values nest deeper than 64 levels"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(ParseJsonFile("f.json", c.text, error)) << c.name;
        // Searching backwards from position 0 can match at the start alone, so this is a prefix
        // test. Rows that stop at the colon leave the wording of the reason open.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.name << ": " << error;
    }
}

TEST(JsonFile, ReadsWhatIsWithinTheLimits) {
    std::string error;
    // The object is one level and the lists are 63, exactly the limit of 64. In the failing case
    // above the object plus the 64th bracket makes level 65, hence column 64.
    const auto deepest = ParseJsonFile("f.json", "{\"a\":" + Nested(63) + "}", error);
    ASSERT_TRUE(deepest) << error;
    const auto brackets = ParseJsonFile("f.json", "[\"[[[[\\\"{{{{\", 1.5e300]", error);
    ASSERT_TRUE(brackets) << "brackets inside strings do not count: " << error;
    EXPECT_EQ((*brackets)[1].get<double>(), 1.5e300);
}

TEST(JsonFile, ExcerptsAreShort) {
    std::string error;
    const auto doc = ParseJsonFile("f.json", "[\"" + std::string(1000, 'x') + "\"]", error);
    ASSERT_TRUE(doc);
    // The cut comes after 40 characters, [" and 38 x, and the dots are added to those.
    EXPECT_EQ(JsonExcerpt(*doc), "[\"" + std::string(38, 'x') + "...");
    EXPECT_EQ(JsonExcerpt(nlohmann::json(12)), "12");
}

}  // namespace
}  // namespace qw
