/*
 * Builds a DesktopDevice from a handful of options and checks what it reports and does through its
 * own methods and the Device interface. The model name is tried against small files written to a
 * temporary folder, with the machine type from uname as the fallback. Opened links go to a
 * scripted handler that records its calls, and time comes from a fake clock that the test moves by
 * hand.
 */
#include "engine/sdl/desktop_device.hpp"

#include <gtest/gtest.h>
#include <sys/utsname.h>

#include <optional>

#include "engine/core/log.hpp"
#include "tests/engine/device/handler_script.hpp"
#include "tests/support/temp_folder.hpp"

namespace qw {
namespace {

std::string MachineType() {
    // Zeroed first, so a failed uname leaves an empty name and not stray bytes.
    utsname info{};
    ::uname(&info);
    return info.machine;
}

struct ModelCase {
    const char* name;
    // An empty string still writes a file, so EmptyFile and Missing take different paths to the
    // same fallback.
    std::optional<std::string> productName;  // the file's contents; nullopt for no file
    std::string expected;                    // empty for the machine type
};

// GoogleTest finds this by argument lookup and prints the case's name in place of its raw bytes.
void PrintTo(const ModelCase& c, std::ostream* out) {
    *out << c.name;
}

class ModelNameTest : public ::testing::TestWithParam<ModelCase> {};

TEST_P(ModelNameTest, ComesFromTheProductNameOrElseTheMachineType) {
    test::TempFolder dir;
    const std::string file = dir.File("product_name");
    if (GetParam().productName) test::WriteText(file, *GetParam().productName);
    DesktopDevice device({.packageId = "com.example.app", .productNameFile = file});
    const std::string expected = GetParam().expected.empty() ? MachineType() : GetParam().expected;
    EXPECT_EQ(device.ModelName(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Files, ModelNameTest,
    ::testing::Values(ModelCase{"Plain", std::string("ThinkPad X1 Carbon Gen 9\n"),
                                "ThinkPad X1 Carbon Gen 9"},
                      ModelCase{"Padded", std::string(" \t Inspiron 15  \r\n"), "Inspiron 15"},
                      ModelCase{"Blank", std::string(" \n\t\n"), ""},
                      ModelCase{"EmptyFile", std::string(), ""},
                      ModelCase{"Missing", std::nullopt, ""}),
    [](const ::testing::TestParamInfo<ModelCase>& param) { return std::string(param.param.name); });

TEST(ModelNameTest, AGivenNameWinsOverTheProductName) {
    test::TempFolder dir;
    const std::string file = dir.File("product_name");
    test::WriteText(file, "ThinkPad X1\n");
    DesktopDevice device(
        {.packageId = "p", .productNameFile = file, .modelName = "Pixel 7 & Co?#="});
    EXPECT_EQ(device.ModelName(), "Pixel 7 & Co?#=");
}

TEST(DesktopDeviceTest, ServesItsSettingsClockAndHandler) {
    test::TempFolder dir;
    test::HandlerScript handler(dir);
    FakeClock clock(LocalDateTime::ToTicks(2026, 5, 1, 8, 30));
    DesktopDevice device(
        {.packageId = "com.example.app", .urlHandler = handler.program(), .clock = &clock});
    EXPECT_EQ(device.PackageId(), "com.example.app");

    Device& services = device;
    // 08:30:00 plus 90 seconds is the 08:31:30 expected below.
    clock.AdvanceSeconds(90);
    EXPECT_EQ(services.clock().NowTicks(), LocalDateTime::ToTicks(2026, 5, 1, 8, 31, 30));

    EXPECT_TRUE(services.OpenUrl("https://example.com/store?id=com.example.app"));
    EXPECT_FALSE(services.OpenUrl("market://details?id=com.example.app"));
    // Handlers may still be running when OpenUrl returns, so wait before reading what they
    // recorded.
    device.WaitForUrlHandlers();
    EXPECT_EQ(
        handler.Calls(),
        (std::vector<std::vector<std::string>>{{"https://example.com/store?id=com.example.app"}}));
}

TEST(DesktopDeviceTest, UsesTheSystemClockWhenGivenNone) {
    DesktopDevice device({.packageId = "com.example.app"});
    const std::int64_t before = SystemClock().NowTicks();
    const std::int64_t now = device.clock().NowTicks();
    EXPECT_GE(now, before);
    // The reading may lag the first by up to five seconds, which leaves room for a slow machine.
    EXPECT_LT(now, before + 5 * kTicksPerSecond);
}

TEST(DesktopDeviceTest, VibrateWithoutAHapticDeviceDoesNothingQuietly) {
    LogCapture log;
    {
        // The inner scope destroys the device before the log is read, so messages from its
        // teardown would count too.
        DesktopDevice device({.packageId = "com.example.app"});
        device.Vibrate();
        device.Vibrate();
    }
    EXPECT_TRUE(log.errors().empty());
    EXPECT_TRUE(log.info().empty());
}

}  // namespace
}  // namespace qw
