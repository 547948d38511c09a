#pragma once
// A preference store kept in one text file (see pref_file_format.hpp), with the previous
// generation of that file kept beside it as "<path>.prev".
//
// The file is read when the store is made. A missing file is an empty store. A file that is
// damaged, truncated or unreadable is reported in one error line and renamed aside to
// "<path>.damaged-YYYYmmdd-HHMMSS" (with "-N" added when that name is taken); it is never
// overwritten in place. The store then starts from the previous generation when that one is
// whole (at most the last save is lost), else from defaults; a damaged previous generation is
// moved aside the same way and named in the same error line. When the file is missing but the
// previous generation is there (a save was cut short between its two renames), the store
// starts from the previous generation without complaint.
//
// Save is atomic and durable: the values go to a temporary file beside the store, which is
// flushed and synced; the current file is renamed to "<path>.prev", the temporary file is
// renamed to the store's name, and then the folder is synced. A failed save reports one error
// line naming the file and the reason, keeps the values in memory and leaves the last saved
// values on disk (as the file or, when only the second rename failed, as the previous
// generation). Temporary files left behind by a save that was cut short are ignored when
// loading and removed by the next save.
//
// Where the writing happens is chosen when the store is made. On the caller, Save returns
// once the values are on disk (tools, tests, a build without threads). On a writer thread
// (the running game), Save takes a snapshot of the values and hands it to the writer, which
// writes it as above; snapshots that queue up while a write is busy are coalesced into the
// latest, so a burst of saves costs one or two writes and the saving thread never waits on
// the disk. Reads always see the latest values. Every snapshot holds all the values at once,
// so values saved together (SetIntsAndSave) stay together on disk. A crash loses at most the
// snapshots not yet written, never the file. Flush and destroying the store wait for the
// writer, so a normal exit loses nothing. A failed write is reported on the main thread (at
// the start of a frame, through the queue given to ReportProblemsTo, else at the next Save or
// Flush) and the next save tries again with the values then current.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/main_thread_queue.hpp"
#include "engine/device/clock.hpp"
#include "engine/store/pref_store.hpp"
#include "engine/store/snapshot_writer.hpp"

namespace qw {

class FilePrefStore final : public MapPrefStore {
  public:
    enum class Writes {
        kOnCaller,  // Save writes the file before it returns
        kOnWriter,  // Save hands a snapshot to a writer thread (on the caller without threads)
    };

    explicit FilePrefStore(std::string path, Writes writes = Writes::kOnCaller);
    // `clock` (which must outlive the store) dates the names of damaged copies.
    FilePrefStore(std::string path, const Clock& clock, Writes writes = Writes::kOnCaller);
    // Waits for the writer: what was saved is on disk.
    ~FilePrefStore() override;
    FilePrefStore(const FilePrefStore&) = delete;
    FilePrefStore& operator=(const FilePrefStore&) = delete;

    // On the caller: true when the values are on disk. On a writer: true (the snapshot is
    // handed over; a failure is reported when the writer meets it).
    bool Save() override;
    // Waits until everything saved is on disk; false (reported) when the last write failed.
    bool Flush();
    bool writesOnWriter() const { return writer_ != nullptr; }

    // Where the writer's failures are reported: each becomes a job on `queue` that logs it at
    // the start of the next frame. Set before the first Save.
    void ReportProblemsTo(std::shared_ptr<MainThreadQueue> queue);
    // Runs on the writing thread after each successful write, with the values written (tests
    // stop the process there or note what is durable). Set before the first Save.
    void SetWrittenHook(std::function<void(const PrefEntries&)> hook);

    const std::string& path() const { return path_; }
    // "<path>.prev": the generation before the last save.
    const std::string& previousPath() const { return previousPath_; }
    // Where the damaged file found when loading (or moved aside by a later save) went; empty
    // when there was none.
    const std::string& damagedCopy() const { return damagedCopy_; }

  private:
    // Writes `values` (on the caller or the writer thread); the lines to report go to
    // `problems`, or straight to the problem queue from the writer thread.
    bool WriteSnapshot(const PrefEntries& values, std::vector<std::string>& problems,
                       bool onWriter);
    void LogProblems(std::vector<std::string> lines);
    void Load();
    // Reads `file` into the entries; false when it is missing (`problem` left empty) or
    // unusable (`problem` says why). `error` gets the errno of a failed open or read.
    bool Read(const std::string& file, std::string& problem, int& error);
    // Moves `file` aside as damaged; its new name, or empty with `error` set.
    std::string MoveAside(const std::string& file, std::string& error);
    // Renames the current file to the previous generation's name (nothing when it is missing);
    // a failure adds a line to `problems` the first time.
    void KeepPrevious(std::vector<std::string>& problems);
    bool WriteFile(const PrefEntries& values, std::string& error,
                   std::vector<std::string>& problems);

    std::string path_;
    std::string previousPath_;
    SystemClock systemClock_;
    const Clock* clock_;
    std::function<void(const PrefEntries&)> writtenHook_;
    std::shared_ptr<MainThreadQueue> problemQueue_;
    // The caller's: loading and moving a damaged file aside happen on the thread that owns the
    // store; only writing the file happens on the writer.
    std::string damagedCopy_;
    // A damaged file is still at `path_` because moving it aside failed.
    bool damagedInPlace_ = false;
    // Keeping the previous generation failed once; said once, then saves go on without it
    // (the writing thread's).
    bool previousFailureReported_ = false;
    // Last: the writer thread stops before anything it uses goes.
    std::unique_ptr<SnapshotWriter> writer_;
};

}  // namespace qw
