/*
 * Checks how a command's usage text is turned into argument limits and which registrations are
 * refused. The refusals run against a registry that already holds one reserved and one registered
 * name, and are judged by the return value, the log and the entries left in the registry.
 */
#include "engine/automation/automation_registry.hpp"

#include <gtest/gtest.h>

#include "engine/core/log.hpp"

namespace qw {
namespace {

// A valid handler for registration; no test here calls it.
AutomationHandler Ok() {
    return [](const std::vector<std::string>&, AutomationContext&) { return std::string(); };
}

TEST(AutomationRegistry, CountsArgumentsFromTheUsage) {
    struct Case {
        const char* usage;
        int min, max;
    };
    const Case cases[] = {
        {"", 0, 0},
        {"N", 1, 1},
        {"N A|B [S]", 2, 3},
        {"[X Y]", 0, 2},
        {"  PATH   [FILE]  ", 1, 2},
        {"NAME VALUES...", 2, AutomationRegistry::kAnyCount},
        {"[IDS...]", 0, AutomationRegistry::kAnyCount},
    };
    for (const Case& c : cases) {
        // No row expects -5, so an output left unwritten fails the check.
        int lo = -5, hi = -5;
        // In "N A|B [S]", N and A|B count as one argument each, so the minimum is 2, and the
        // optional S lifts the maximum to 3.
        AutomationRegistry::CountArguments(c.usage, lo, hi);
        EXPECT_EQ(lo, c.min) << c.usage;
        EXPECT_EQ(hi, c.max) << c.usage;
    }
}

TEST(AutomationRegistry, RefusesNamesThatWouldBeAmbiguous) {
    AutomationRegistry reg;
    reg.Reserve("tap");
    ASSERT_TRUE(reg.Register("coins-add", "N", Ok()));
    LogCapture log;
    EXPECT_FALSE(reg.Register("tap", "X Y", Ok()));
    EXPECT_FALSE(reg.Register("coins-add", "N", Ok()));
    EXPECT_FALSE(reg.Register("two words", "", Ok()));
    EXPECT_FALSE(reg.Register("", "", Ok()));
    EXPECT_FALSE(reg.Register("no-handler", "", nullptr));
    EXPECT_EQ(log.errors().size(), 5u);
    EXPECT_TRUE(log.HasError("'tap' not registered: the name is a built-in command"));
    EXPECT_EQ(reg.commands().size(), 1u);

    ASSERT_TRUE(reg.AddDumpField("coins", [] { return "1"; }));
    EXPECT_FALSE(reg.AddDumpField("coins", [] { return "2"; }));
    ASSERT_EQ(reg.dumpFields().size(), 1u);
    EXPECT_EQ(reg.dumpFields()[0].jsonValue(), "1");  // the first one stays
}

}  // namespace
}  // namespace qw
