/*
 * Checks which folder UserDataDir picks from the override, XDG_DATA_HOME and HOME, and that it is
 * created with mode 0700. Each case points the environment into a scratch folder, calls the
 * function and compares the path. The environment belongs to the whole process, so EnvVar puts the
 * old values back when a test ends. The last test covers a folder that can't be created.
 */
#include "engine/store/user_data_dir.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <optional>

#include "engine/core/log.hpp"
#include "tests/support/temp_folder.hpp"

namespace qw {
namespace {

// Sets or clears an environment variable for the life of the object.
class EnvVar {
  public:
    EnvVar(const char* name, std::optional<std::string> value) : name_(name) {
        // Copied before the variable changes, since setenv and unsetenv may invalidate the pointer
        // from getenv. If the variable was unset, old_ stays empty and the destructor unsets it
        // again.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }
    ~EnvVar() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }
    EnvVar(const EnvVar&) = delete;
    EnvVar& operator=(const EnvVar&) = delete;

  private:
    // Only the pointer is kept, so the name must outlive the object; the tests pass literals.
    const char* name_;
    std::optional<std::string> old_;
};

// Returns 0 when nothing is there or it is not a directory, which can't match the expected 0700.
unsigned ModeOf(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return 0;
    return st.st_mode & 0777;
}

struct DirCase {
    const char* name;
    std::optional<std::string> xdgDataHome;  // relative to the scratch folder when not absolute
    std::string overridePath;                // relative to the scratch folder; empty for none
    std::string expected;                    // relative to the scratch folder
};

void PrintTo(const DirCase& c, std::ostream* out) {
    *out << c.name;
}

class UserDataDirTest : public ::testing::TestWithParam<DirCase> {};

TEST_P(UserDataDirTest, PicksTheFolderAndCreatesItPrivately) {
    const DirCase& c = GetParam();
    test::TempFolder scratch;
    std::optional<std::string> xdg = c.xdgDataHome;
    // Only an absolute value is moved under the scratch folder. A relative one is left alone,
    // because the case checks that it is ignored.
    if (xdg && !xdg->empty() && xdg->front() == '/') *xdg = scratch.path() + *xdg;
    // Declared after scratch, so the variables are restored before the folder is removed.
    EnvVar home("HOME", scratch.File("home"));
    EnvVar xdgVar("XDG_DATA_HOME", xdg);

    LogCapture log;
    const std::string folder = UserDataDir(
        "Quarrelwick", c.overridePath.empty() ? std::string() : scratch.File(c.overridePath));
    EXPECT_EQ(folder, scratch.File(c.expected));
    EXPECT_EQ(ModeOf(folder), 0700u);
    EXPECT_TRUE(log.errors().empty());
}

// The override is used without the application name and loses its trailing slash: custom/place/
// comes back as custom/place.
INSTANTIATE_TEST_SUITE_P(
    Choices, UserDataDirTest,
    ::testing::Values(
        DirCase{"XdgDataHome", std::string("/xdg"), "", "xdg/Quarrelwick"},
        DirCase{"HomeWithoutXdg", std::nullopt, "", "home/.local/share/Quarrelwick"},
        DirCase{"EmptyXdgIsIgnored", std::string(""), "", "home/.local/share/Quarrelwick"},
        DirCase{"RelativeXdgIsIgnored", std::string("xdg"), "", "home/.local/share/Quarrelwick"},
        DirCase{"OverrideWins", std::string("/xdg"), "custom/place/", "custom/place"}),
    [](const ::testing::TestParamInfo<DirCase>& param) { return std::string(param.param.name); });

TEST(UserDataDirErrorTest, AFileInTheWayIsReportedAndThePathStillReturned) {
    test::TempFolder scratch;
    test::WriteText(scratch.File("blocked"), "a file, not a folder");
    LogCapture log;
    const std::string folder = UserDataDir("Quarrelwick", scratch.File("blocked/data"));
    EXPECT_EQ(folder, scratch.File("blocked/data"));
    ASSERT_EQ(log.errors().size(), 1u);
    EXPECT_NE(log.errors()[0].find(folder), std::string::npos) << log.errors()[0];
}

}  // namespace
}  // namespace qw
