#include "engine/device/url_launcher.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/core/log.hpp"
#include "tests/engine/device/handler_script.hpp"
#include "tests/support/temp_folder.hpp"

namespace qw {
namespace {

using Calls = std::vector<std::vector<std::string>>;

std::vector<std::string> AllLines(const LogCapture& log) {
    std::vector<std::string> lines = log.info();
    lines.insert(lines.end(), log.errors().begin(), log.errors().end());
    return lines;
}

class UrlLauncherTest : public ::testing::Test {
  protected:
    test::TempFolder dir;
    test::HandlerScript handler{dir};
    UrlLauncher launcher{handler.program()};
};

struct AcceptedCase {
    const char* name;
    std::string url;
    std::string shown;                  // what the log says is being opened
    std::vector<std::string> private_;  // parts of the URL the log must not show
};

void PrintTo(const AcceptedCase& c, std::ostream* out) {
    *out << c.name;
}

class AcceptedUrlTest : public UrlLauncherTest,
                        public ::testing::WithParamInterface<AcceptedCase> {};

TEST_P(AcceptedUrlTest, ReachesTheHandlerAsOneArgumentAndOnlySchemeAndHostAreLogged) {
    const AcceptedCase& c = GetParam();
    LogCapture log;
    ASSERT_TRUE(launcher.Open(c.url));
    launcher.WaitForHandlers();
    EXPECT_EQ(handler.Calls(), (Calls{{c.url}}));
    EXPECT_TRUE(log.errors().empty());
    EXPECT_TRUE(log.HasInfo("opening " + c.shown));
    for (const std::string& line : AllLines(log))
        for (const std::string& secret : c.private_)
            EXPECT_EQ(line.find(secret), std::string::npos) << "'" << secret << "' in: " << line;
}

INSTANTIATE_TEST_SUITE_P(
    Urls, AcceptedUrlTest,
    ::testing::Values(
        AcceptedCase{"HttpsWithQuery",
                     "https://example.com/reset/page?email=alice%40example.org&token=s3cret#frag",
                     "https://example.com",
                     {"reset", "alice", "s3cret", "frag"}},
        AcceptedCase{"HttpWithUserAndPort",
                     "http://bob:hunter2@shop.example.net:8080/cart?id=42",
                     "http://shop.example.net",
                     {"bob", "hunter2", "8080", "cart"}},
        AcceptedCase{"UpperCaseScheme", "HTTPS://Example.COM", "https://Example.COM", {}},
        AcceptedCase{"Ipv6Host", "http://[::1]:8000/admin", "http://[::1]", {"8000", "admin"}},
        AcceptedCase{"Mailto",
                     "mailto:alice@example.org?subject=Hello%20there&body=My%20device",
                     "a mailto: URL",
                     {"alice", "example.org", "Hello", "device"}},
        AcceptedCase{"ShellMetacharactersStayText",
                     "https://example.com/?q=$(echo hacked)&x=`id`;echo 'a' \"b\" | cat > c *",
                     "https://example.com",
                     {"hacked"}}),
    [](const ::testing::TestParamInfo<AcceptedCase>& param) {
        return std::string(param.param.name);
    });

struct RefusedCase {
    const char* name;
    std::string url;
    std::string reason;  // a fragment of the error line
    std::string secret;  // a part of the URL the error line must not show
};

void PrintTo(const RefusedCase& c, std::ostream* out) {
    *out << c.name;
}

class RefusedUrlTest : public UrlLauncherTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedUrlTest, NeverReachesTheHandler) {
    const RefusedCase& c = GetParam();
    LogCapture log;
    EXPECT_FALSE(launcher.Open(c.url));
    launcher.WaitForHandlers();
    EXPECT_TRUE(handler.Calls().empty());
    ASSERT_EQ(log.errors().size(), 1u);
    EXPECT_NE(log.errors()[0].find(c.reason), std::string::npos) << log.errors()[0];
    EXPECT_EQ(log.errors()[0].find(c.secret), std::string::npos) << log.errors()[0];
}

INSTANTIATE_TEST_SUITE_P(
    Urls, RefusedUrlTest,
    ::testing::Values(
        RefusedCase{"Javascript", "javascript:alert(document.cookie)", "scheme 'javascript'",
                    "cookie"},
        RefusedCase{"File", "file:///etc/passwd", "scheme 'file'", "passwd"},
        RefusedCase{"Ftp", "ftp://example.com/file", "scheme 'ftp'", "example"},
        RefusedCase{"Intent", "intent://scan/#Intent;end", "scheme 'intent'", "scan"},
        RefusedCase{"NoScheme", "example.com/page", "without a scheme", "page"},
        RefusedCase{"Empty", "", "without a scheme", "''"},
        RefusedCase{"LooksLikeAnOption", "--help https://example.com", "without a scheme", "help"},
        RefusedCase{"HttpsWithoutHost", "https:///no-host", "https URL without a host", "no-host"},
        RefusedCase{"HttpsWithoutSlashes", "https:example.com", "https URL without a host",
                    "example"},
        RefusedCase{"ControlCharacters", "https://example.com/\r\nX-Injected: 1",
                    "control characters", "Injected"}),
    [](const ::testing::TestParamInfo<RefusedCase>& param) {
        return std::string(param.param.name);
    });

TEST(UrlLauncherErrorTest, AMissingHandlerIsReportedByName) {
    UrlLauncher launcher("/nonexistent/url-handler");
    LogCapture log;
    EXPECT_FALSE(launcher.Open("https://example.com/?token=s3cret"));
    ASSERT_EQ(log.errors().size(), 1u);
    EXPECT_TRUE(log.HasError("/nonexistent/url-handler"));
    EXPECT_TRUE(log.HasError(std::strerror(ENOENT)));
    EXPECT_FALSE(log.HasError("s3cret"));
}

TEST_F(UrlLauncherTest, EachUrlStartsItsOwnHandler) {
    ASSERT_TRUE(launcher.Open("https://example.com/1"));
    ASSERT_TRUE(launcher.Open("mailto:a@example.com"));
    launcher.WaitForHandlers();
    Calls calls = handler.Calls();
    std::sort(calls.begin(), calls.end());
    EXPECT_EQ(calls, (Calls{{"https://example.com/1"}, {"mailto:a@example.com"}}));
}

}  // namespace
}  // namespace qw
