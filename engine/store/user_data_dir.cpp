/*
 * Picks the folder for an application's data from the override, the environment or the password
 * database, and creates it one path level at a time. A failure is logged, not returned, so callers
 * get a path in either case.
 */
#include "engine/store/user_data_dir.hpp"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "engine/core/log.hpp"

namespace qw {
namespace {

std::string HomeFolder() {
    // An empty HOME counts as unset.
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir) return entry->pw_dir;
    return "/tmp";
}

bool IsFolder(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

bool MakeFolders(const std::string& path, unsigned mode, std::string& error) {
    if (path.empty()) {
        error = "the path is empty";
        return false;
    }
    std::size_t pos = 0;
    while (pos != std::string::npos) {
        // Searching from pos + 1 skips a leading slash: "/a/b" yields "/a", then "/a/b" when find
        // returns npos, which also ends the loop.
        pos = path.find('/', pos + 1);
        const std::string part = path.substr(0, pos);
        if (part.empty() || IsFolder(part)) continue;
        // EEXIST is let through because another process may have made the folder since the check;
        // the IsFolder test below then tells a folder from a file. Folders that already exist keep
        // their own mode.
        if (::mkdir(part.c_str(), static_cast<mode_t>(mode)) != 0 && errno != EEXIST) {
            error = "creating '" + part + "' failed (" + std::strerror(errno) + ")";
            return false;
        }
        if (!IsFolder(part)) {
            error = "'" + part + "' exists but is not a folder";
            return false;
        }
    }
    return true;
}

std::string UserDataDir(std::string_view appName, std::string_view overridePath) {
    std::string folder;
    if (!overridePath.empty()) {
        folder = std::string(overridePath);
    } else {
        const char* xdg = std::getenv("XDG_DATA_HOME");
        const std::string base =
            xdg && xdg[0] == '/' ? std::string(xdg) : HomeFolder() + "/.local/share";
        folder = base + "/" + std::string(appName);
    }
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    // Trailing slashes are gone by now, except that a lone "/" stays whole.
    std::string error;
    if (!MakeFolders(folder, 0700, error))
        Log::Error("user data folder '" + folder + "' is not available: " + error);
    return folder;
}

}  // namespace qw
