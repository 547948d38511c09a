/*
 * Checks the JSON text made for numbers, strings and string lists: numbers against exact text,
 * strings by parsing them back.
 */
#include "engine/automation/dump_json.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace qw {
namespace {

TEST(DumpJson, NumbersReadAsWrittenByHand) {
    struct Case {
        double value;
        int decimals;
        const char* text;
    };
    const Case cases[] = {
        {0.05000000000000001, 6, "0.05"},
        {120.8f, 2, "120.8"},
        {3, 6, "3"},
        {-0.0000001, 6, "0"},
        {1.0 / 3, 3, "0.333"},
        {-2.5, 0, "-2"},
        {1e300 * 1e300, 6, "null"},
    };
    // -0.0000001 rounds to zero and must lose its sign, the tie -2.5 goes to the even -2, and
    // 1e300 * 1e300 overflows to infinity, which JSON cannot express.
    for (const Case& c : cases) EXPECT_EQ(JsonNumber(c.value, c.decimals), c.text) << c.value;
}

TEST(DumpJson, StringsSurviveAJsonParser) {
    const std::vector<std::string> texts = {
        "", "plain", "quote \" and \\ slash", "tab\tline\n", std::string("bell\x07", 5), "Café ✓"};
    for (const std::string& t : texts)
        EXPECT_EQ(nlohmann::json::parse(JsonString(t)).get<std::string>(), t);
    EXPECT_EQ(nlohmann::json::parse(JsonStrings(texts)).get<std::vector<std::string>>(), texts);
    EXPECT_EQ(JsonStrings({}), "[]");
}

}  // namespace
}  // namespace qw
