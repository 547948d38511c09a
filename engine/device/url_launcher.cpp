/*
 * Open works out the scheme, checks it and the host, refuses control bytes and only then spawns
 * the handler. The child's process id goes into running_, and the child is reaped later: by the
 * next Open, by WaitForHandlers or by the destructor. Log lines are built from the scheme and host
 * rather than from the URL.
 */
#include "engine/device/url_launcher.hpp"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "engine/core/log.hpp"

extern char** environ;

namespace qw {
namespace {

bool IsSchemeChar(char ch, bool first) {
    const bool alpha = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z');
    if (first) return alpha;
    return alpha || (ch >= '0' && ch <= '9') || ch == '+' || ch == '-' || ch == '.';
}

// The lower-cased scheme, or empty when the URL does not begin with one.
std::string SchemeOf(std::string_view url) {
    const std::size_t colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0) return {};
    std::string scheme;
    for (std::size_t i = 0; i < colon; ++i) {
        // One bad character before the colon rejects the whole prefix, so "a/b:c" has no scheme.
        if (!IsSchemeChar(url[i], i == 0)) return {};
        scheme += static_cast<char>(url[i] >= 'A' && url[i] <= 'Z' ? url[i] - 'A' + 'a' : url[i]);
    }
    return scheme;
}

// The host of "scheme://[user@]host[:port]/...", without user part and port.
std::string HostOf(std::string_view url, std::size_t schemeLength) {
    // schemeLength must be the index of the colon; SchemeOf returns one character for each byte
    // before it, so its size fits.
    std::string_view rest = url.substr(schemeLength + 1);
    if (rest.substr(0, 2) != "//") return {};
    rest.remove_prefix(2);
    std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos)
        authority.remove_prefix(at + 1);
    // A bracketed IPv6 address contains colons itself, so it ends at the bracket: "[::1]:80" gives
    // "[::1]". Without a closing bracket, npos + 1 wraps to 0 and the host is empty, which Open
    // refuses.
    if (!authority.empty() && authority.front() == '[')
        return std::string(authority.substr(0, authority.find(']') + 1));
    return std::string(authority.substr(0, authority.find(':')));
}

bool HasControlBytes(std::string_view url) {
    return std::any_of(url.begin(), url.end(), [](char ch) {
        const auto byte = static_cast<unsigned char>(ch);
        return byte < 0x20 || byte == 0x7F;
    });
}

}  // namespace

UrlLauncher::UrlLauncher(std::string program) : program_(std::move(program)) {}

UrlLauncher::~UrlLauncher() {
    CollectFinished();
}

bool UrlLauncher::Open(std::string_view url) {
    // Reaping here keeps finished handlers from piling up as zombies in a long session.
    CollectFinished();
    const std::string scheme = SchemeOf(url);
    if (scheme.empty()) {
        Log::Error("refused to open a URL without a scheme");
        return false;
    }
    std::string shown;
    if (scheme == "http" || scheme == "https") {
        const std::string host = HostOf(url, scheme.size());
        if (host.empty()) {
            Log::Error("refused to open a " + scheme + " URL without a host");
            return false;
        }
        shown = scheme + "://" + host;
    } else if (scheme == "mailto") {
        shown = "a mailto: URL";
    } else {
        Log::Error("refused to open a URL with scheme '" + scheme +
                   "': only http, https and mailto are opened");
        return false;
    }
    if (HasControlBytes(url)) {
        Log::Error("refused to open " + shown + ": the URL contains control characters");
        return false;
    }

    // A string_view need not end in a zero and argv needs writable pointers, hence the copy. Zero
    // bytes were refused above, so the argument cannot be cut short.
    std::string urlArg(url);
    char* argv[] = {program_.data(), urlArg.data(), nullptr};
    pid_t pid = 0;
    // The call returns the error number itself instead of setting errno, and it searches PATH for
    // the program.
    const int error = ::posix_spawnp(&pid, program_.c_str(), nullptr, nullptr, argv, environ);
    if (error != 0) {
        Log::Error("could not start the URL handler '" + program_ + "' for " + shown + ": " +
                   std::strerror(error));
        return false;
    }
    running_.push_back(pid);
    Log::Info("opening " + shown);
    return true;
}

void UrlLauncher::CollectFinished() {
    running_.erase(std::remove_if(running_.begin(), running_.end(),
                                  [](int pid) {
                                      const pid_t done = ::waitpid(pid, nullptr, WNOHANG);
                                      // waitpid gives 0 while the child still runs, so that id
                                      // stays. ECHILD means there is no such child left to wait
                                      // for, so the id is dropped too.
                                      return done == pid || (done < 0 && errno == ECHILD);
                                  }),
                   running_.end());
}

void UrlLauncher::WaitForHandlers() {
    for (const int pid : running_) {
        // A signal can interrupt the wait, which is then repeated; any other failure ends it for
        // this child.
        while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
        }
    }
    running_.clear();
}

}  // namespace qw
