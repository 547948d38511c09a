/*
 * Passes argument lists straight to ParseCommandLine, without a process or a window, and compares
 * the CommandLine it fills in. The first test covers accepted lists, down to an empty one that
 * leaves the defaults. The second covers refused lists, where the exact wording of the error
 * counts as much as the false result, since that text is what the user gets to read.
 */
#include "platform/host/command_line.hpp"

#include <gtest/gtest.h>

namespace qw {
namespace {

TEST(CommandLine, ReadsTheOptionsOfBothModes) {
    CommandLine cl;
    std::string error;
    // One list carries options of several shapes: bare flags, single values, and --set given
    // twice, which appends in order. "a::b" splits at the colons and drops the empty piece, and
    // "x=" passes because only the '=' is required, not a value after it.
    ASSERT_TRUE(
        ParseCommandLine({"--headless", "--script", "e2e/demo.txt", "--size", "270x480", "--fps",
                          "30", "--data-dir", "/tmp/d", "--assets", "a::b", "--set", "k=v", "--set",
                          "x=", "--demo", "--draw-every-frame", "--frame-log", "run/frames.tsv"},
                         cl, error))
        << error;
    EXPECT_TRUE(cl.headless);
    EXPECT_TRUE(cl.demo);
    EXPECT_TRUE(cl.drawEveryFrame);
    EXPECT_EQ(cl.script, "e2e/demo.txt");
    EXPECT_EQ(cl.frameLog, "run/frames.tsv");
    EXPECT_EQ(cl.width, 270);
    EXPECT_EQ(cl.height, 480);
    EXPECT_EQ(cl.fps, 30);
    EXPECT_EQ(cl.dataDir, "/tmp/d");
    EXPECT_EQ(cl.assetRoots, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(cl.settings, (std::vector<std::string>{"k=v", "x="}));

    // A fresh CommandLine keeps the first list's values out of this check. --window fills the same
    // width and height as --size but leaves headless off.
    CommandLine desktop;
    ASSERT_TRUE(ParseCommandLine({"--window", "720x1280"}, desktop, error)) << error;
    EXPECT_FALSE(desktop.headless);
    EXPECT_EQ(desktop.width, 720);
    EXPECT_EQ(desktop.height, 1280);

    CommandLine defaults;
    ASSERT_TRUE(ParseCommandLine({}, defaults, error));
    EXPECT_EQ(defaults.width, 540);
    EXPECT_EQ(defaults.height, 960);
    EXPECT_EQ(defaults.fps, 60);
}

TEST(CommandLine, RefusesBadOptionsWithTheReason) {
    struct Case {
        std::vector<std::string> args;
        const char* error;
    };
    const Case cases[] = {
        {{"--headless"}, "--headless needs --script FILE"},
        {{"--script"}, "option --script needs a value"},
        {{"--frame-log"}, "option --frame-log needs a value"},
        {{"--window", "540"}, "option --window takes WxH (like 540x960), not '540'"},
        {{"--size", "0x960"}, "option --size takes WxH (like 540x960), not '0x960'"},
        {{"--size", "-5x9"}, "option --size takes WxH (like 540x960), not '-5x9'"},
        {{"--fps", "0"},
         "option --fps takes a number of frames per second (0 < N <= 1000), not '0'"},
        {{"--fps", "fast"},
         "option --fps takes a number of frames per second (0 < N <= 1000), not 'fast'"},
        {{"--set", "novalue"}, "option --set takes key=value, not 'novalue'"},
        {{"--assets", ":"}, "option --assets needs at least one folder"},
        {{"--fullscreen"}, "unknown option '--fullscreen'"},
    };
    for (const Case& c : cases) {
        // The marker put into script before the call shows whether a refused list wrote to the
        // result. In the first case --headless itself is valid and only the missing script makes
        // the whole list fail.
        CommandLine cl;
        cl.script = "untouched";
        std::string error;
        EXPECT_FALSE(ParseCommandLine(c.args, cl, error)) << c.error;
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(cl.script, "untouched");  // nothing is half-applied
    }
}

}  // namespace
}  // namespace qw
