/*
 * Checks that JSON settings are flattened into text values under dotted keys, that "key=value"
 * overrides replace them, and that refused input leaves the stored values as they were.
 */
#include "engine/automation/settings.hpp"

#include <gtest/gtest.h>

#include "engine/core/log.hpp"

namespace qw {
namespace {

TEST(Settings, FlattensTheFileAndLetsOverridesWin) {
    Settings s;
    ASSERT_TRUE(s.LoadJson(R"({"storeUrl": "https://example.com/app", "ads": {"fillRate": 0.75,
        "banner": {"enabled": true}}, "testDevices": ["a", "b"], "note": null})",
                           "settings.json"));
    EXPECT_EQ(s.Get("storeUrl"), "https://example.com/app");
    EXPECT_EQ(s.Get("ads.fillRate"), "0.75");
    EXPECT_EQ(s.Get("ads.banner.enabled"), "true");
    // An array is not flattened by index: it stays one value, as compact JSON text.
    EXPECT_EQ(s.Get("testDevices"), R"(["a","b"])");
    EXPECT_TRUE(s.Has("note"));
    // A null is stored as empty text. The fallback is for absent keys, so "x" is not returned
    // here.
    EXPECT_EQ(s.Get("note", "x"), "");
    EXPECT_EQ(s.Get("missing", "fallback"), "fallback");

    ASSERT_TRUE(s.ApplyOverride("ads.fillRate=0.1"));
    ASSERT_TRUE(s.ApplyOverride("feedback=a=b"));  // the first '=' splits
    ASSERT_TRUE(s.ApplyOverride("empty="));
    EXPECT_EQ(s.Get("ads.fillRate"), "0.1");
    EXPECT_EQ(s.Get("feedback"), "a=b");
    EXPECT_TRUE(s.Has("empty"));
}

TEST(Settings, ABadFileOrOverrideChangesNothing) {
    Settings s;
    s.Set("kept", "1");
    LogCapture log;
    // The text breaks off after a complete "kept" pair, so storing values while parsing would
    // overwrite the 1. It has 13 characters, which puts the error at column 14, the end of the
    // input.
    EXPECT_FALSE(s.LoadJson(R"({"kept": "2",)", "assets/settings.json"));
    EXPECT_FALSE(s.LoadJson(R"(["kept"])", "other.json"));
    EXPECT_FALSE(s.ApplyOverride("no-equals"));
    EXPECT_FALSE(s.ApplyOverride("=value"));
    EXPECT_EQ(s.values().size(), 1u);
    EXPECT_EQ(s.Get("kept"), "1");
    EXPECT_TRUE(log.HasError("assets/settings.json: not valid JSON at line 1, column 14"));
    EXPECT_TRUE(log.HasError("other.json: the settings are not a JSON object"));
    EXPECT_EQ(log.errors().size(), 4u);
}

// Flattening walks nested objects; values nested beyond the reader's limit are refused before.
TEST(Settings, DeeplyNestedObjectsAreRefusedWhole) {
    std::string deep;
    for (int i = 0; i < 20000; ++i) deep += "{\"a\":";
    // The braces balance, so depth is the one reason to refuse the text.
    deep += "1" + std::string(20000, '}');
    Settings s;
    LogCapture log;
    EXPECT_FALSE(s.LoadJson(deep, "deep.json"));
    // Each level opens with five characters: 64 levels fill 320 columns and the 65th brace stands
    // at 321.
    EXPECT_TRUE(
        log.HasError("deep.json: not valid JSON at line 1, column 321: values nest deeper "
                     "than 64 levels"))
        << log.errors()[0];
    EXPECT_TRUE(s.values().empty());
}

}  // namespace
}  // namespace qw
