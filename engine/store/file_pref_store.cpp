/*
 * Keeps preferences in one file with the previous save beside it. Construction loads through Read,
 * main file first and previous save second, and MoveAside renames damaged files out of the way.
 * Save passes the entries to WriteSnapshot, directly or through the writer thread, and
 * WriteSnapshot has WriteFile replace the file on disk. Problems are gathered as lines of text, so
 * that they can be logged on the owner's thread or posted to the problem queue. The writer starts
 * only after loading is done.
 */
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
#include "engine/core/worker_threads.hpp"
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

// Whether something stands at `path`; `error` gets the errno when that cannot be told (a
// part of the path is no folder, no permission to look).
bool Exists(const std::string& path, int& error) {
    struct stat st {};
    // lstat does not follow links, so a symbolic link that points nowhere still counts as a taken
    // name.
    if (::lstat(path.c_str(), &st) == 0) return true;
    error = errno == ENOENT ? 0 : errno;
    return false;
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
    // For "saves/prefs" this is "prefs.tmp-", which matches the temporary names made in WriteFile
    // but neither "prefs.prev" nor a "prefs.damaged-" copy.
    const std::string prefix = NameOf(path) + ".tmp-";
    DIR* dir = ::opendir(folder.c_str());
    // Clean-up is best effort: a folder that cannot be listed does not stop the save.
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
        // An interrupted read is retried; reported as an error, it would make Load move a good
        // file aside.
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

// Only the address of systemClock_ is passed on here; the member itself is constructed by the
// constructor delegated to.
FilePrefStore::FilePrefStore(std::string path, Writes writes)
    : FilePrefStore(std::move(path), systemClock_, writes) {}

// path_ is declared before previousPath_, so it is already set when ".prev" is appended to it.
// clock_ must be set before Load, because MoveAside reads it to date a damaged copy.
FilePrefStore::FilePrefStore(std::string path, const Clock& clock, Writes writes)
    : path_(std::move(path)), previousPath_(path_ + ".prev"), clock_(&clock) {
    Load();
    if (writes == Writes::kOnWriter && kHasWorkerThreads)
        writer_ = std::make_unique<SnapshotWriter>(
            [this](const PrefEntries& values, std::vector<std::string>& problems) {
                return WriteSnapshot(values, problems, true);
            });
}

// entries_ changes only after the whole file has decoded, so a failed read leaves it as it was
// before the previous save is tried. Both outputs are reset first because Load uses the same
// `error` for its two reads. A file that opens but does not decode leaves `error` at 0 and only
// fills `problem`.
bool FilePrefStore::Read(const std::string& file, std::string& problem, int& error) {
    problem.clear();
    error = 0;
    const std::optional<std::string> text = ReadWhole(file, error);
    if (!text) {
        if (error != ENOENT) problem = "it cannot be read (" + ErrnoText(error) + ")";
        return false;
    }
    std::optional<PrefEntries> entries = DecodePrefFile(*text, problem);
    if (!entries) return false;
    entries_ = std::move(*entries);
    return true;
}

void FilePrefStore::Load() {
    std::string problem;
    int error = 0;
    if (Read(path_, problem, error)) return;
    if (error == ENOTDIR) {
        // Nothing can stand there: there is nothing to move aside or fall back to.
        Log::Error("preference file '" + path_ + "' cannot be read: a part of its folder '" +
                   FolderOf(path_) + "' is not a folder (" + ErrnoText(error) +
                   "); starting from defaults");
        return;
    }
    // Collects everything there is to say, so that it is logged as one line. It stays empty when
    // the main file is merely missing, which is why starting from the previous save is then
    // silent.
    std::string line;
    if (!problem.empty()) {
        line = "preference file '" + path_ + "' is unusable: " + problem;
        std::string moveError;
        damagedCopy_ = MoveAside(path_, moveError);
        if (damagedCopy_.empty()) {
            // Save checks this flag and writes nothing until the damaged file has been moved.
            damagedInPlace_ = true;
            line += "; it could not be moved aside (" + moveError + "), leaving it in place";
        } else {
            line += "; moved it aside to '" + damagedCopy_ + "'";
        }
    }
    std::string previousProblem;
    if (Read(previousPath_, previousProblem, error)) {
        if (!line.empty())
            Log::Error(line + "; starting from the previous save '" + previousPath_ + "'");
        return;
    }
    if (!previousProblem.empty()) {
        if (line.empty()) line = "preference file '" + path_ + "' is missing";
        line += "; its previous save '" + previousPath_ + "' is unusable: " + previousProblem;
        std::string moveError;
        const std::string previousCopy = MoveAside(previousPath_, moveError);
        if (previousCopy.empty())
            line += "; it could not be moved aside (" + moveError + ")";
        else
            line += "; moved it aside to '" + previousCopy + "'";
    }
    // Still empty when neither file exists, so a first start logs nothing.
    if (!line.empty()) Log::Error(line + "; starting from defaults");
}

// Looks for a free name first, because rename would silently replace a file already standing
// there. The plain stamped name is tried, then "-1", "-2" and so on up to "-9999", so two copies
// dated to the same second both survive.
std::string FilePrefStore::MoveAside(const std::string& file, std::string& error) {
    const LocalDateTime now = clock_->Now();
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", now.year, now.month, now.day,
                  now.hour, now.minute, now.second);
    const std::string base = file + ".damaged-" + stamp;
    std::string target = base;
    int lookError = 0;
    for (int n = 1; Exists(target, lookError); ++n) {
        if (n > 9999) {
            error = "every name like '" + base + "' is taken";
            return {};
        }
        target = base + "-" + std::to_string(n);
    }
    // Exists also returns false when it could not look, which ends the loop just as a free name
    // does; only the errno tells the two apart.
    if (lookError != 0) {
        error = "looking for a free name '" + target + "' failed (" + ErrnoText(lookError) + ")";
        return {};
    }
    if (::rename(file.c_str(), target.c_str()) != 0) {
        error = ErrnoText(errno);
        return {};
    }
    SyncFolder(FolderOf(file));
    // Only a damaged main file blocks saving; moving the previous save aside leaves the flag
    // alone.
    if (file == path_) damagedInPlace_ = false;
    return target;
}

// The lines are taken after Flush, when the last write has had its chance to fail, and before the
// writer that holds them is destroyed.
FilePrefStore::~FilePrefStore() {
    if (!writer_) return;
    writer_->Flush();
    std::vector<std::string> problems = writer_->TakeProblems();
    writer_.reset();
    LogProblems(std::move(problems));
}

void FilePrefStore::ReportProblemsTo(std::shared_ptr<MainThreadQueue> queue) {
    problemQueue_ = std::move(queue);
}

void FilePrefStore::SetWrittenHook(std::function<void(const PrefEntries&)> hook) {
    writtenHook_ = std::move(hook);
}

void FilePrefStore::LogProblems(std::vector<std::string> lines) {
    for (const std::string& line : lines) Log::Error(line);
}

bool FilePrefStore::Save() {
    std::string error;
    // A damaged file that could not be moved aside when loading is moved now, before anything
    // is written over it (on this thread: the clock that dates it belongs to it).
    if (damagedInPlace_) {
        const std::string copy = MoveAside(path_, error);
        if (copy.empty()) {
            Log::Error("could not save preference file '" + path_ +
                       "': the damaged file there could not be moved aside (" + error + ")");
            return false;
        }
        damagedCopy_ = copy;
    }
    if (writer_) {
        // Lines from earlier writes that no queue accepted are logged here, on the saving thread.
        LogProblems(writer_->TakeProblems());
        writer_->Hand(entries_);
        return true;
    }
    std::vector<std::string> problems;
    const bool ok = WriteSnapshot(entries_, problems, false);
    LogProblems(std::move(problems));
    return ok;
}

bool FilePrefStore::Flush() {
    // Without a writer, each Save has finished its write before returning, so there is nothing to
    // wait for.
    if (!writer_) return true;
    const bool ok = writer_->Flush();
    LogProblems(writer_->TakeProblems());
    return ok;
}

// Runs WriteFile and turns its error into a line for the log. The hook is called only after
// WriteFile has also synced the folder, so the values it sees are durable. On the writer thread
// the lines are copied into a job for the queue, and `problems` is cleared only if Post returns
// true; otherwise they stay there to be logged later, and neither way are they logged twice.
bool FilePrefStore::WriteSnapshot(const PrefEntries& values, std::vector<std::string>& problems,
                                  bool onWriter) {
    std::string error;
    const bool ok = WriteFile(values, error, problems);
    if (!ok) problems.push_back("could not save preference file '" + path_ + "': " + error);
    if (ok && writtenHook_) writtenHook_(values);
    // From the writer thread, the lines go to the main thread's next frame when there is one.
    if (onWriter && problemQueue_ && !problems.empty() && problemQueue_->Post([lines = problems] {
            for (const std::string& line : lines) Log::Error(line);
        }))
        problems.clear();
    return ok;
}

void FilePrefStore::KeepPrevious(std::vector<std::string>& problems) {
    // ENOENT means there is no current file, as on the first save, so nothing needs keeping. After
    // a successful rename nothing stands at path_ until WriteFile's own rename; Load covers that
    // gap by trying the previous save.
    if (::rename(path_.c_str(), previousPath_.c_str()) == 0 || errno == ENOENT) return;
    // The flag is never reset, so a folder where this rename keeps failing gives one line, not one
    // per save.
    if (previousFailureReported_) return;
    previousFailureReported_ = true;
    problems.push_back("could not keep the previous save of preference file '" + path_ + "' as '" +
                       previousPath_ + "' (" + ErrnoText(errno) + "); saving without it");
}

bool FilePrefStore::WriteFile(const PrefEntries& values, std::string& error,
                              std::vector<std::string>& problems) {
    // Must come before this save makes its own temporary file, whose name has the same prefix and
    // would be removed too.
    RemoveStaleTemporaries(path_);
    const std::string text = EncodePrefFile(values);

    // Placed beside the store because rename cannot move a file from one file system to another.
    std::string temp = path_ + ".tmp-XXXXXX";
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        error = "creating a temporary file failed (" + ErrnoText(errno) + ")";
        return false;
    }
    std::FILE* file = ::fdopen(fd, "wb");
    // Until fdopen succeeds the descriptor has to be closed by hand; afterwards fclose closes it
    // along with the stream.
    if (!file) {
        error = "opening the temporary file failed (" + ErrnoText(errno) + ")";
        ::close(fd);
        ::unlink(temp.c_str());
        return false;
    }
    const char* step = nullptr;
    int failure = 0;
    // The order matters: fwrite may leave bytes in the stream's own buffer, fflush passes them to
    // the system, and only then can fsync put them on the disk.
    if (std::fwrite(text.data(), 1, text.size(), file) != text.size()) {
        step = "writing";
    } else if (std::fflush(file) != 0) {
        step = "flushing";
    } else if (::fsync(::fileno(file)) != 0) {
        step = "syncing";
    }
    // Taken before fclose and unlink, which can overwrite the errno of the step that failed.
    if (step) failure = errno;
    if (std::fclose(file) != 0 && !step) {
        step = "closing";
        failure = errno;
    }
    // Done only once the new file is complete, synced and closed, so a failure before this point
    // leaves the current and the previous save untouched.
    if (!step) KeepPrevious(problems);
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
