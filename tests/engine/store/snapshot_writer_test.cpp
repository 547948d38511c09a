// The writer thread of a preference store: snapshots handed over while a write is busy are
// coalesced into the latest, the one being written is finished, and nothing waiting is lost
// when the writer goes.
#include "engine/store/snapshot_writer.hpp"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <vector>

namespace qw {
namespace {

// A write that records each snapshot's "n" and, while held, blocks until let go.
class HeldWrites {
  public:
    SnapshotWriter::WriteFn Fn() {
        return [this](const PrefEntries& values, std::vector<std::string>& problems) {
            std::unique_lock<std::mutex> lock(mutex_);
            ++started_;
            changed_.notify_all();
            changed_.wait(lock, [this] { return !held_; });
            const int n = std::get<int>(values.at("n"));
            written_.push_back(n);
            if (n < 0) problems.push_back("write " + std::to_string(n) + " failed");
            return n >= 0;
        };
    }
    void WaitStarted(int count) {
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait(lock, [&] { return started_ >= count; });
    }
    void Release() {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            held_ = false;
        }
        changed_.notify_all();
    }
    std::vector<int> written() {
        const std::lock_guard<std::mutex> lock(mutex_);
        return written_;
    }

  private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool held_ = true;
    int started_ = 0;
    std::vector<int> written_;
};

PrefEntries Snapshot(int n) {
    return {{"n", n}};
}

TEST(SnapshotWriterTest, SnapshotsQueuedBehindABusyWriteAreCoalescedIntoTheLatest) {
    HeldWrites writes;
    SnapshotWriter writer(writes.Fn());
    writer.Hand(Snapshot(1));
    writes.WaitStarted(1);  // the first is being written
    for (int n = 2; n <= 5; ++n) writer.Hand(Snapshot(n));
    writes.Release();
    EXPECT_TRUE(writer.Flush());
    EXPECT_EQ(writes.written(), (std::vector<int>{1, 5}));
    EXPECT_EQ(writer.handed(), 5u);
    EXPECT_EQ(writer.written(), 2u);
}

TEST(SnapshotWriterTest, GoingAwayWritesWhatIsStillWaiting) {
    HeldWrites writes;
    {
        SnapshotWriter writer(writes.Fn());
        writer.Hand(Snapshot(1));
        writes.WaitStarted(1);
        writer.Hand(Snapshot(2));
        writes.Release();
    }
    EXPECT_EQ(writes.written(), (std::vector<int>{1, 2}));
}

TEST(SnapshotWriterTest, FlushTellsWhetherTheLastWriteSucceededAndProblemsAreTakenOnce) {
    HeldWrites writes;
    writes.Release();
    SnapshotWriter writer(writes.Fn());
    EXPECT_TRUE(writer.Flush()) << "nothing handed over";
    writer.Hand(Snapshot(-1));
    EXPECT_FALSE(writer.Flush());
    EXPECT_EQ(writer.TakeProblems(), std::vector<std::string>{"write -1 failed"});
    EXPECT_TRUE(writer.TakeProblems().empty());
    writer.Hand(Snapshot(3));
    EXPECT_TRUE(writer.Flush()) << "a later write that works clears the failure";
}

}  // namespace
}  // namespace qw
