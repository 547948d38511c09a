#pragma once
// The folder where an application keeps the user's data: `overridePath` when it is not empty,
// else $XDG_DATA_HOME/<appName> when XDG_DATA_HOME is an absolute path, else
// $HOME/.local/share/<appName> (the home folder from the password database when HOME is
// unset). Missing folders on the way are created with mode 0700. When the folder cannot be
// made, one error line names it and the reason, and its path is returned all the same.
#include <string>
#include <string_view>

namespace qw {

std::string UserDataDir(std::string_view appName, std::string_view overridePath = {});

// The user's data folder as a world service, set by the host: the preferences live there, and
// so do the other stores of the user's data (the analytics queue, in a folder of its own).
struct UserDataFolder {
    std::string path;
};

// Creates `path` and its missing parents with `mode`; true when it exists as a folder after.
// `error` receives the reason on failure.
bool MakeFolders(const std::string& path, unsigned mode, std::string& error);

}  // namespace qw
