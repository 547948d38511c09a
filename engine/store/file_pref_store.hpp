#pragma once
// A preference store kept in one text file (see pref_file_format.hpp).
//
// The file is read when the store is made. A missing file is an empty store. A file that is
// damaged, truncated or unreadable is reported in one error line, renamed aside to
// "<path>.damaged-YYYYmmdd-HHMMSS" (with "-N" added when that name is taken) and the store
// starts empty; it is never overwritten in place.
//
// Save is atomic and durable: the values go to a temporary file beside the store, which is
// flushed, synced and renamed over the old file, and then the folder is synced. A failed save
// reports one error line naming the file and the reason, keeps the values in memory and leaves
// the old file as it was. Temporary files left behind by a save that was cut short are ignored
// when loading and removed by the next save.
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
    // Where the damaged file found when loading was moved; empty when there was none.
    const std::string& damagedCopy() const { return damagedCopy_; }

  private:
    void Load();
    void SetAsideDamaged(const std::string& problem);
    bool MoveAside(std::string& error);
    bool WriteFile(std::string& error);

    std::string path_;
    SystemClock systemClock_;
    const Clock* clock_;
    std::string damagedCopy_;
    // A damaged file is still at `path_` because moving it aside failed.
    bool damagedInPlace_ = false;
};

}  // namespace qw
