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
#include <string>

#include "engine/device/clock.hpp"
#include "engine/store/pref_store.hpp"

namespace qw {

class FilePrefStore final : public MapPrefStore {
  public:
    explicit FilePrefStore(std::string path);
    // `clock` (which must outlive the store) dates the names of damaged copies.
    FilePrefStore(std::string path, const Clock& clock);

    bool Save() override;

    const std::string& path() const { return path_; }
    // "<path>.prev": the generation before the last save.
    const std::string& previousPath() const { return previousPath_; }
    // Where the damaged file found when loading was moved; empty when there was none.
    const std::string& damagedCopy() const { return damagedCopy_; }

  private:
    void Load();
    // Reads `file` into the entries; false when it is missing (`problem` left empty) or
    // unusable (`problem` says why). `error` gets the errno of a failed open or read.
    bool Read(const std::string& file, std::string& problem, int& error);
    // Moves `file` aside as damaged; its new name, or empty with `error` set.
    std::string MoveAside(const std::string& file, std::string& error);
    // Renames the current file to the previous generation's name (nothing when it is missing).
    void KeepPrevious();
    bool WriteFile(std::string& error);

    std::string path_;
    std::string previousPath_;
    SystemClock systemClock_;
    const Clock* clock_;
    std::string damagedCopy_;
    // A damaged file is still at `path_` because moving it aside failed.
    bool damagedInPlace_ = false;
    // Keeping the previous generation failed once; said once, then saves go on without it.
    bool previousFailureReported_ = false;
};

}  // namespace qw
