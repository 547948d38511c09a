#pragma once
// SnapshotWriter: a thread that makes snapshots of a store's values durable, one at a time, so
// that the thread saving never waits on the disk. A snapshot handed over while another waits
// replaces it (only the latest values matter); the one being written is finished first.
// Destroying the writer writes what is still waiting and then stops the thread.
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/store/pref_store.hpp"

namespace qw {

class SnapshotWriter {
  public:
    // Writes one snapshot on the writer thread; false with the reason in `problems` (lines to
    // report) when it failed. It may add lines to `problems` also when it succeeded.
    using WriteFn = std::function<bool(const PrefEntries&, std::vector<std::string>& problems)>;

    explicit SnapshotWriter(WriteFn write);
    ~SnapshotWriter();
    SnapshotWriter(const SnapshotWriter&) = delete;
    SnapshotWriter& operator=(const SnapshotWriter&) = delete;

    // Queues `values` for writing, in place of a snapshot still waiting.
    void Hand(PrefEntries values);
    // Waits until every snapshot handed over is written; true when the last write succeeded
    // (and when nothing was ever handed over).
    bool Flush();
    // The lines the writes reported since the last call, oldest first.
    std::vector<std::string> TakeProblems();
    // Snapshots handed over, and snapshots written (successfully or not); a snapshot replaced
    // while it waited is never written.
    std::uint64_t handed() const;
    std::uint64_t written() const;

  private:
    void Run();

    WriteFn write_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;  // a snapshot or the stop for the writer thread
    std::condition_variable done_;  // a write finished, for Flush
    std::optional<PrefEntries> waiting_;
    bool writing_ = false;
    bool stopping_ = false;
    bool lastOk_ = true;
    std::uint64_t handed_ = 0;
    std::uint64_t written_ = 0;
    std::vector<std::string> problems_;
    std::thread thread_;
};

}  // namespace qw
