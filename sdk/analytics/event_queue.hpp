#pragma once
// EventQueue: this install's analytics events, kept on disk until a collector has accepted
// them, or for good (the record) when there is no collector.
//
// The queue is one folder:
//   events-<seq of its first event, 12 digits>.jsonl
//             segments, one event a line, oldest first; the last one is appended to and a new
//             one begins when it has grown past the segment size
//   accepted  the highest seq a collector has accepted, in decimal (missing: none)
// A line is one JSON object:
//   {"seq":12,"time":"2026-01-01 12:00:03.250","service":"attribution",
//    "event":"start_level-01-05","params":{...}}
// seq counts up by one from 1 for the life of the install; time is the local date and time.
//
// Append writes the whole line with one write call before it returns, so an event whose
// Append returned survives the process being killed at any moment after; a thread of the queue
// then syncs it to the disk, so that it soon survives a power cut too. A line cut short by a
// kill in the middle of its write has no newline at its end: readers never take such a tail,
// and opening the queue cuts it off. An event is never half-written: Append either returns with
// the whole line stored or throws with nothing of it kept.
//
// Accept stores the accepted seq atomically (a temporary file, synced and renamed) before it
// removes the segments that hold only accepted events, so a kill at any step leaves every
// unaccepted event in place and never gives a seq out twice.
//
// Append may be called from one thread (the main thread), Pending and Accept from one other
// (the uploader); the queue's own thread only syncs (the browser build, which has no threads,
// syncs nothing: the page keeps the user's data folder in the browser's storage).
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/device/clock.hpp"
#include "sdk/analytics/event_entries.hpp"

namespace qw::sdk {

struct EventQueueOptions {
    // A segment that has reached this size takes no more events.
    std::size_t segmentBytes = 256 * 1024;
    // Told about problems found on any thread: a cut-off tail, a damaged line, a failed sync.
    // Unset: they go to the log (which suits a queue used from one thread only).
    std::function<void(const std::string&)> reportProblem;
    // Runs at each named step of a write that a crash could cut short ("append:written",
    // "segment:created", "accept:before-rename", "accept:stored", "accept:segment-removed");
    // tests stop the process there.
    std::function<void(std::string_view step)> stepHook;
};

// An event as it waits in the queue: its seq and its line (without the newline).
struct QueuedEvent {
    std::uint64_t seq = 0;
    std::string line;
};

class EventQueue {
  public:
    static constexpr std::string_view kSegmentPrefix = "events-";
    static constexpr std::string_view kSegmentSuffix = ".jsonl";
    static constexpr std::string_view kAcceptedFile = "accepted";

    // Opens the queue in `folder`, making it when missing. When the queue cannot be used (the
    // folder cannot be made or read), the problem is reported and every Append tries again and
    // throws it while it lasts. `clock` must outlive the queue.
    EventQueue(std::string folder, const Clock& clock, EventQueueOptions options = {});
    // Syncs everything appended.
    ~EventQueue();
    EventQueue(const EventQueue&) = delete;
    EventQueue& operator=(const EventQueue&) = delete;

    // Stores one event, dated now; returns its seq. Throws AnalyticsError naming the file and
    // the reason when it could not be stored.
    std::uint64_t Append(std::string_view service, std::string_view event,
                         const EventEntries& params = {});

    // Up to maxCount events not yet accepted, oldest first. Damaged lines are skipped (each
    // reported once).
    std::vector<QueuedEvent> Pending(std::size_t maxCount) const;
    // Every event up to and including seq has been accepted: they are not pending any more,
    // from now on, and the segments holding only accepted events are removed. Throws
    // AnalyticsError when the accepted seq could not be stored (the events stay accepted for
    // this run and the store is tried again at the next Accept).
    void Accept(std::uint64_t seq);

    bool isOpen() const;
    std::uint64_t lastSeq() const;
    std::uint64_t acceptedSeq() const;
    const std::string& folder() const { return folder_; }

    // Called after every Append, on the appending thread.
    void SetAppendListener(std::function<void()> listener);
    // Syncs everything appended so far to the disk before it returns.
    void Sync();

  private:
    struct Segment;
    using SegmentPtr = std::shared_ptr<Segment>;

    // With the lock held.
    bool TryOpen();
    void Open();
    void LoadAccepted();
    void RemoveStaleTemporaries();
    void CutHalfWrittenTail(const std::string& path);
    std::uint64_t LastSeqIn(const std::string& path, std::uint64_t firstSeq) const;
    std::string SegmentPath(std::uint64_t firstSeq) const;
    SegmentPtr StartSegment(std::uint64_t firstSeq);
    void StoreAccepted(std::uint64_t seq);
    // With the lock held: drops the segments holding only events the stored mark covers from
    // the list and returns them.
    std::vector<std::uint64_t> TakeAcceptedSegments();
    void RemoveFiles(const std::vector<std::uint64_t>& firstSeqs);
    void SyncLoop();
    void SyncDirty();
    void Step(std::string_view name) const;
    void Report(const std::string& problem) const;

    std::string folder_;
    const Clock& clock_;
    EventQueueOptions options_;

    mutable std::mutex mutex_;
    bool open_ = false;
    std::string openError_;
    std::vector<std::uint64_t> segments_;  // first seqs, ascending; the last is appended to
    SegmentPtr active_;                    // open for appending; null: the next Append starts one
    std::uint64_t lastSeq_ = 0;
    std::uint64_t accepted_ = 0;
    std::uint64_t storedAccepted_ = 0;
    std::function<void()> appendListener_;
    mutable std::set<std::string> reportedDamage_;

    std::vector<SegmentPtr> unsynced_;
    bool folderUnsynced_ = false;
    bool stopping_ = false;
    std::condition_variable syncWanted_;
    std::thread syncer_;
};

}  // namespace qw::sdk
