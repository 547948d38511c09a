/*
 * Replaces a small file by filling a temporary file in the same folder, syncing it, renaming it
 * over the target and syncing the folder. WriteFileDurably runs these steps in order, and the
 * first one that fails leaves its name and errno for the message. SyncFolder works on any folder
 * path and can also be called alone.
 */
#include "engine/store/durable_file.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace qw {
namespace {

// A bare name gives ".", "/a" gives "/" and "/a/b" gives "/a".
std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        // A signal before any byte was written is no failure; a partial write goes round again
        // with the rest.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

}  // namespace

int SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    int error = 0;
    if (::fsync(fd) != 0 && errno != EINVAL && errno != ENOTSUP) error = errno;
    ::close(fd);
    return error;
}

bool WriteFileDurably(const std::string& path, std::string_view bytes, std::string& error,
                      const std::function<void()>& beforeRename) {
    std::string temp = path + ".tmp-XXXXXX";
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        error =
            "creating a temporary file for '" + path + "' failed (" + std::strerror(errno) + ")";
        return false;
    }
    const char* step = nullptr;
    if (!WriteAll(fd, bytes))
        step = "writing";
    else if (::fsync(fd) != 0)
        step = "syncing";
    // Taken before close and unlink, which can overwrite errno.
    int failure = step ? errno : 0;
    if (::close(fd) != 0 && !step) {
        step = "closing";
        failure = errno;
    }
    // The descriptor is closed by now, so only the temporary name is left to deal with.
    if (!step && beforeRename) beforeRename();
    if (!step && ::rename(temp.c_str(), path.c_str()) != 0) {
        step = "renaming";
        failure = errno;
    }
    if (step) {
        ::unlink(temp.c_str());
        error = std::string(step) + " '" + temp + "' failed (" + std::strerror(failure) + ")";
        return false;
    }
    if (const int syncError = SyncFolder(FolderOf(path))) {
        error = "syncing the folder of '" + path + "' failed (" + std::strerror(syncError) + ")";
        return false;
    }
    return true;
}

}  // namespace qw
