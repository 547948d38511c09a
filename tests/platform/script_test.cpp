/*
 * Checks how script text becomes a list of commands and a list of problems. Each line is split
 * into words, matched with a built-in or registered command, and checked for argument count and
 * value ranges. A bad line adds a problem and parsing goes on, so one pass reports them all.
 * Passing nullptr for the registry leaves only the built-in commands.
 */
#include "platform/headless/script.hpp"

#include <gtest/gtest.h>

#include "engine/automation/automation_registry.hpp"

namespace qw {
namespace {

TEST(ScriptParse, ReadsEveryBuiltinCommandWithItsNumbers) {
    struct Case {
        const char* line;
        const char* name;
        // The words after the command name, with quotes and escapes already resolved.
        std::vector<std::string> args;
        // The numeric values of the arguments, empty for commands that take only words. One
        // argument may give several: the date and time of "clock set" are two words but six
        // numbers.
        std::vector<double> numbers;
    };
    // Besides the plain forms, the rows cover negative and fractional values, the optional drag
    // time, a quoted path with a space that stays one argument, escaped quotes and backslashes,
    // and a line with leading spaces and a trailing carriage return.
    const Case cases[] = {
        {"frames 12", "frames", {"12"}, {12}},
        {"seconds 1.5", "seconds", {"1.5"}, {1.5}},
        {"tap 540 960", "tap", {"540", "960"}, {540, 960}},
        {"drag 1 2 3 4", "drag", {"1", "2", "3", "4"}, {1, 2, 3, 4}},
        {"drag 1 2 3 4 0.5", "drag", {"1", "2", "3", "4", "0.5"}, {1, 2, 3, 4, 0.5}},
        {"pinch 540 900 100 300 1",
         "pinch",
         {"540", "900", "100", "300", "1"},
         {540, 900, 100, 300, 1}},
        {"press 2 -10 20.5", "press", {"2", "-10", "20.5"}, {2, -10, 20.5}},
        {"mouse-up 3 4", "mouse-up", {"3", "4"}, {3, 4}},
        {"mouse-move 5 6", "mouse-move", {"5", "6"}, {5, 6}},
        {"wheel 540 600 -1.5", "wheel", {"540", "600", "-1.5"}, {540, 600, -1.5}},
        {"trackpad-pinch 540 600 1.25", "trackpad-pinch", {"540", "600", "1.25"}, {540, 600, 1.25}},
        {"key escape", "key", {"escape"}, {}},
        {"clock set 2024-02-29 23:59:58",
         "clock",
         {"set", "2024-02-29", "23:59:58"},
         {2024, 2, 29, 23, 59, 58}},
        {"clock advance -3600", "clock", {"advance", "-3600"}, {-3600}},
        {"click \"Canvas/My Panel/ok\"", "click", {"Canvas/My Panel/ok"}, {}},
        {"expect-dump title \"say \\\"hi\\\" \\\\ bye\"",
         "expect-dump",
         {"title", "say \"hi\" \\ bye"},
         {}},
        {"  expect Canvas/a inactive\r", "expect", {"Canvas/a", "inactive"}, {}},
        {"dump", "dump", {}, {}},
        {"quit", "quit", {}, {}},
    };
    for (const Case& c : cases) {
        const Script s = ParseScript(c.line, "s.txt", nullptr);
        // This has to stop the test on failure, since the checks below index the first command.
        ASSERT_TRUE(s.ok()) << c.line << ": " << s.problems[0].message;
        ASSERT_EQ(s.commands.size(), 1u) << c.line;
        EXPECT_EQ(s.commands[0].name, c.name) << c.line;
        EXPECT_EQ(s.commands[0].args, c.args) << c.line;
        EXPECT_EQ(s.commands[0].numbers, c.numbers) << c.line;
    }
}

TEST(ScriptParse, ReportsEveryBadLineWithItsFileAndNumber) {
    struct Case {
        const char* line;
        // The text without its "file:line: " prefix, which Describe adds.
        const char* message;
    };
    // Two kinds of bad number are told apart. 1e300 fits a double and fails the command's own
    // range, while 1e400 does not fit and so is "not a number", like nan or 2px. Lower limits
    // differ too: a gesture time or frame count may be 0, a spread or pinch factor may not.
    const Case cases[] = {
        {"tapp 1 2", "unknown command 'tapp'"},
        {"tap 1", "wrong number of arguments; usage: tap X Y"},
        {"tap 1 2 3", "wrong number of arguments; usage: tap X Y"},
        {"tap 1 y", "'y' is not a number"},
        {"tap 1 nan", "'nan' is not a number"},
        {"tap 1 2px", "'2px' is not a number"},
        {"frames -1", "'-1' is not a whole number of frames from 0 to 216000"},
        {"frames 2.5", "'2.5' is not a whole number of frames from 0 to 216000"},
        {"frames 1000000000", "'1000000000' is not a whole number of frames from 0 to 216000"},
        {"seconds -0.5", "'-0.5' is not a number of seconds from 0 to 3600"},
        {"seconds 1e300", "'1e300' is not a number of seconds from 0 to 3600"},
        {"seconds 1e400", "'1e400' is not a number"},
        {"pinch 1 2 0 100", "'0' is not a spread above 0 and up to 1000000"},
        {"pinch 1 2 10 100 61", "'61' is not a gesture time from 0 to 60 seconds"},
        {"drag 1 2 3 4 -1", "'-1' is not a gesture time from 0 to 60 seconds"},
        {"drag 1 2 3 4 1e9", "'1e9' is not a gesture time from 0 to 60 seconds"},
        {"tap 1e300 2", "'1e300' is not a coordinate from -1000000 to 1000000"},
        {"press -1 2 3", "'-1' is not a whole pointer id from 0 to 1000000"},
        {"press 3000000000 2 3", "'3000000000' is not a whole pointer id from 0 to 1000000"},
        {"clock advance 1e300",
         "'1e300' is not a number of seconds from -3200000000 to 3200000000"},
        {"expect Canvas/a shown", "'shown' is neither active nor inactive"},
        {"wheel 1 2 101", "'101' is not a number of wheel steps from -100 to 100"},
        {"trackpad-pinch 1 2 0", "'0' is not a pinch factor above 0 and up to 100"},
        {"key enter", "'enter' is not a key a script can press (escape)"},
        {"key", "wrong number of arguments; usage: key escape"},
        {"clock set 2023-02-29 10:00:00",
         "'2023-02-29 10:00:00' is not a date and time "
         "(YYYY-MM-DD HH:MM:SS)"},
        {"clock set 2024-01-01 24:00:00",
         "'2024-01-01 24:00:00' is not a date and time "
         "(YYYY-MM-DD HH:MM:SS)"},
        {"clock set 2024-1 10:00:00",
         "'2024-1 10:00:00' is not a date and time "
         "(YYYY-MM-DD HH:MM:SS)"},
        {"clock rewind 5",
         "wrong arguments; usage: clock set YYYY-MM-DD HH:MM:SS | advance SECONDS"},
        {"screenshot", "wrong number of arguments; usage: screenshot FILE"},
        {"click \"Canvas/open", "unterminated quote"},
    };
    for (const Case& c : cases) {
        // The bad line third, after a comment and a blank line, and before a good line.
        const std::string text = std::string("# start\n\n") + c.line + "\nframes 1\n";
        // The comment and the blank line still count, so the bad line is number 3 and the good one
        // number 4.
        const Script s = ParseScript(text, "e2e/demo.txt", nullptr);
        // One bad line gives exactly one problem, even where several things could be said about
        // it.
        ASSERT_EQ(s.problems.size(), 1u) << c.line;
        EXPECT_EQ(s.Describe(s.problems[0].line, s.problems[0].message),
                  std::string("e2e/demo.txt:3: ") + c.message)
            << c.line;
        EXPECT_EQ(s.commands.size(), 1u) << c.line;  // the good line is still read
    }
}

TEST(ScriptParse, CollectsAllProblemsAndSkipsCommentsAndBlankLines) {
    // The six lines are a command, an indented comment, a line with only a tab, an unknown
    // command, a bad number before a carriage return, and a command with no newline at its end.
    const Script s =
        ParseScript("frames 1\n   # note\n\t\ntapp\nseconds x\r\nquit", "a.txt", nullptr);
    ASSERT_EQ(s.problems.size(), 2u);
    EXPECT_EQ(s.problems[0].line, 4);
    EXPECT_EQ(s.problems[1].line, 5);
    ASSERT_EQ(s.commands.size(), 2u);
    EXPECT_EQ(s.commands[0].line, 1);
    EXPECT_EQ(s.commands[1].line, 6);
    EXPECT_EQ(s.commands[1].name, "quit");
}

TEST(ScriptParse, ChecksRegisteredCommandsAgainstTheirUsage) {
    AutomationRegistry reg;
    // The usage text itself sets the allowed count: N and A|B are required and the bracketed S is
    // optional, so two or three arguments pass. A|B counts as one argument.
    reg.Register("tap-dif", "N A|B [S]", [](const auto&, AutomationContext&) { return ""; });
    const Script s =
        ParseScript("tap-dif 3 A\ntap-dif 3 B 0.5\ntap-dif 3\ntap-dif 1 A 2 3\n", "g.txt", &reg);
    ASSERT_EQ(s.commands.size(), 2u);
    // Marks the command as one found in the registry, not among the built-in ones.
    EXPECT_FALSE(s.commands[0].builtin);
    EXPECT_EQ(s.commands[1].args, (std::vector<std::string>{"3", "B", "0.5"}));
    ASSERT_EQ(s.problems.size(), 2u);
    EXPECT_EQ(s.Describe(s.problems[0].line, s.problems[0].message),
              "g.txt:3: wrong number of arguments; usage: tap-dif N A|B [S]");
    EXPECT_EQ(s.problems[1].line, 4);
}

}  // namespace
}  // namespace qw
