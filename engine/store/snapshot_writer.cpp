/*
 * Passes snapshots from calling threads to one writer thread through a single slot guarded by a
 * mutex. Hand fills the slot, Run empties it and writes with the mutex released, and Flush sleeps
 * until the slot is empty and no write is running. The destructor's stop flag ends Run only once
 * the slot is empty.
 */
#include "engine/store/snapshot_writer.hpp"

#include <utility>

namespace qw {

SnapshotWriter::SnapshotWriter(WriteFn write) : write_(std::move(write)) {
    thread_ = std::thread([this] { Run(); });
}

SnapshotWriter::~SnapshotWriter() {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void SnapshotWriter::Hand(PrefEntries values) {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        waiting_ = std::move(values);
        // Replaced snapshots count too: if the second and third arrive during the first write,
        // handed ends at 3 and written at 2.
        ++handed_;
    }
    wake_.notify_one();
}

bool SnapshotWriter::Flush() {
    std::unique_lock<std::mutex> lock(mutex_);
    done_.wait(lock, [this] { return !waiting_ && !writing_; });
    return lastOk_;
}

std::vector<std::string> SnapshotWriter::TakeProblems() {
    const std::lock_guard<std::mutex> lock(mutex_);
    return std::exchange(problems_, {});
}

std::uint64_t SnapshotWriter::handed() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return handed_;
}

std::uint64_t SnapshotWriter::written() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return written_;
}

void SnapshotWriter::Run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        // What is waiting is written before the thread stops: a normal exit loses nothing.
        wake_.wait(lock, [this] { return waiting_ || stopping_; });
        if (!waiting_) return;
        PrefEntries values = std::move(*waiting_);
        // A moved-from optional still holds a value; without the reset the loop would write again
        // and Flush would keep waiting.
        waiting_.reset();
        writing_ = true;
        lock.unlock();
        std::vector<std::string> problems;
        const bool ok = write_(values, problems);
        lock.lock();
        writing_ = false;
        lastOk_ = ok;
        ++written_;
        for (std::string& line : problems) problems_.push_back(std::move(line));
        done_.notify_all();
    }
}

}  // namespace qw
