#include "engine/store/file_pref_store.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/core/log.hpp"
#include "engine/store/pref_file_format.hpp"

namespace qw {
namespace {

std::string ErrnoText(int error) {
    return std::strerror(error);
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool Exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 || errno != ENOENT;
}

// 0 on success, else the errno of the failing call.
int SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    int error = 0;
    // Some file systems cannot sync a folder; their renames are as durable as they get.
    if (::fsync(fd) != 0 && errno != EINVAL && errno != ENOTSUP) error = errno;
    ::close(fd);
    return error;
}

// Removes the temporary files that saves cut short have left beside `path`.
void RemoveStaleTemporaries(const std::string& path) {
    const std::string folder = FolderOf(path);
    const std::string prefix = NameOf(path) + ".tmp-";
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    while (const dirent* entry = ::readdir(dir)) {
        if (std::strncmp(entry->d_name, prefix.c_str(), prefix.size()) == 0)
            ::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
    ::closedir(dir);
}

// The whole file, or nullopt with `error` set to an errno (ENOENT when it does not exist).
std::optional<std::string> ReadWhole(const std::string& path, int& error) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = errno;
        return std::nullopt;
    }
    std::string text;
    char buffer[16384];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            error = errno;
            ::close(fd);
            return std::nullopt;
        }
        if (got == 0) break;
        text.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return text;
}

}  // namespace

FilePrefStore::FilePrefStore(std::string path) : path_(std::move(path)), clock_(&systemClock_) {
    Load();
}

FilePrefStore::FilePrefStore(std::string path, const Clock& clock)
    : path_(std::move(path)), clock_(&clock) {
    Load();
}

void FilePrefStore::Load() {
    int error = 0;
    const std::optional<std::string> text = ReadWhole(path_, error);
    if (!text) {
        if (error != ENOENT) SetAsideDamaged("it cannot be read (" + ErrnoText(error) + ")");
        return;
    }
    std::string problem;
    std::optional<PrefEntries> entries = DecodePrefFile(*text, problem);
    if (!entries) {
        SetAsideDamaged(problem);
        return;
    }
    entries_ = std::move(*entries);
}

void FilePrefStore::SetAsideDamaged(const std::string& problem) {
    std::string line = "preference file '" + path_ + "' is unusable: " + problem;
    std::string error;
    if (MoveAside(error)) {
        line += "; moved it aside to '" + damagedCopy_ + "', starting from defaults";
    } else {
        damagedInPlace_ = true;
        line += "; it could not be moved aside (" + error +
                "), starting from defaults and leaving it in place";
    }
    Log::Error(line);
}

bool FilePrefStore::MoveAside(std::string& error) {
    const LocalDateTime now = clock_->Now();
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", now.year, now.month, now.day,
                  now.hour, now.minute, now.second);
    const std::string base = path_ + ".damaged-" + stamp;
    std::string target = base;
    for (int n = 1; Exists(target); ++n) {
        if (n > 9999) {
            error = "every name like '" + base + "' is taken";
            return false;
        }
        target = base + "-" + std::to_string(n);
    }
    if (::rename(path_.c_str(), target.c_str()) != 0) {
        error = ErrnoText(errno);
        return false;
    }
    SyncFolder(FolderOf(path_));
    damagedCopy_ = target;
    damagedInPlace_ = false;
    return true;
}

bool FilePrefStore::Save() {
    std::string error;
    if (damagedInPlace_ && !MoveAside(error)) {
        Log::Error("could not save preference file '" + path_ +
                   "': the damaged file there could not be moved aside (" + error + ")");
        return false;
    }
    if (!WriteFile(error)) {
        Log::Error("could not save preference file '" + path_ + "': " + error);
        return false;
    }
    return true;
}

bool FilePrefStore::WriteFile(std::string& error) {
    RemoveStaleTemporaries(path_);
    const std::string text = EncodePrefFile(entries_);

    std::string temp = path_ + ".tmp-XXXXXX";
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        error = "creating a temporary file failed (" + ErrnoText(errno) + ")";
        return false;
    }
    std::FILE* file = ::fdopen(fd, "wb");
    if (!file) {
        error = "opening the temporary file failed (" + ErrnoText(errno) + ")";
        ::close(fd);
        ::unlink(temp.c_str());
        return false;
    }
    const char* step = nullptr;
    int failure = 0;
    if (std::fwrite(text.data(), 1, text.size(), file) != text.size()) {
        step = "writing";
    } else if (std::fflush(file) != 0) {
        step = "flushing";
    } else if (::fsync(::fileno(file)) != 0) {
        step = "syncing";
    }
    if (step) failure = errno;
    if (std::fclose(file) != 0 && !step) {
        step = "closing";
        failure = errno;
    }
    if (!step && ::rename(temp.c_str(), path_.c_str()) != 0) {
        step = "renaming";
        failure = errno;
    }
    if (step) {
        ::unlink(temp.c_str());
        error = std::string(step) + " '" + temp + "' failed (" + ErrnoText(failure) + ")";
        return false;
    }
    if (const int syncError = SyncFolder(FolderOf(path_))) {
        error = "syncing the folder failed (" + ErrnoText(syncError) + ")";
        return false;
    }
    return true;
}

}  // namespace qw
