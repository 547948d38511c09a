/*
 * Makes a uniquely named folder on construction and deletes it on destruction, with path_ as the
 * sign of whether there is one.
 */
#include "platform/host/scratch_folder.hpp"

#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/core/log.hpp"

namespace qw {

ScratchFolder::ScratchFolder(const std::string& prefix) {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/" + prefix + "XXXXXX";
    // mkdtemp replaces the six X's inside pattern itself, so on success pattern is the real path.
    if (::mkdtemp(pattern.data())) {
        path_ = pattern;
    } else {
        Log::Error("cannot make a scratch folder '" + pattern + "': " + std::strerror(errno));
    }
}

ScratchFolder::~ScratchFolder() {
    if (path_.empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace qw
