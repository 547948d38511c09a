#pragma once
// EventUploader: sends the queue's events to a collector from a thread of its own, so that no
// caller of the services ever waits on the network.
//
// A batch is one HTTP POST of
//   {"install":"<install id>","events":[<the queued lines, oldest first>]}
// A 2xx answer accepts the whole batch: its events are marked accepted in the queue (and so
// never sent again) before the next batch goes. Any other answer, or none (no connection, no
// answer within the timeout), leaves the events queued; the uploader waits and tries again,
// the wait doubling from the first retry delay up to the longest, with up to a quarter added at
// random so that many installs do not come back at once. A 413 answer halves the batch.
// Events appended while the uploader is idle are gathered for a moment before they go.
//
// The first failure of a run of failures and the recovery after it are told to `report`
// (from the uploader's thread), not every retry.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/log.hpp"
#include "sdk/analytics/event_queue.hpp"
#include "sdk/analytics/http_poster.hpp"

namespace qw::sdk {

struct UploaderOptions {
    std::string collectorUrl;
    std::string installId;
    std::size_t batchSize = 100;
    std::chrono::milliseconds gatherDelay{2000};
    std::chrono::milliseconds firstRetryDelay{2000};
    std::chrono::milliseconds longestRetryDelay{300'000};
    std::chrono::milliseconds requestTimeout{15'000};
    std::uint32_t jitterSeed = std::random_device{}();
};

// The body of one batch.
std::string BatchBody(const std::string& installId, const std::vector<QueuedEvent>& events);

class EventUploader {
  public:
    using Report = std::function<void(LogLevel, const std::string&)>;

    // Starts sending at once. `queue` and `poster` must outlive the uploader.
    EventUploader(EventQueue& queue, HttpPoster& poster, UploaderOptions options, Report report);
    // Stops the thread, ending a request in flight; what was not accepted stays queued. Destroy
    // it on the thread that appends to the queue.
    ~EventUploader();
    EventUploader(const EventUploader&) = delete;
    EventUploader& operator=(const EventUploader&) = delete;

    std::uint64_t batchesAccepted() const { return batchesAccepted_; }
    std::uint64_t failedTries() const { return failedTries_; }

  private:
    void Run();
    // Waits up to `delay` or until stopped; true when stopped.
    bool WaitOrStop(std::unique_lock<std::mutex>& lock, std::chrono::milliseconds delay);
    std::chrono::milliseconds WithJitter(std::chrono::milliseconds delay);

    EventQueue& queue_;
    HttpPoster& poster_;
    UploaderOptions options_;
    Report report_;
    std::mt19937 jitter_;

    std::mutex mutex_;
    std::condition_variable wake_;
    bool appended_ = true;
    std::atomic<bool> stop_{false};
    std::atomic<std::uint64_t> batchesAccepted_{0};
    std::atomic<std::uint64_t> failedTries_{0};
    std::thread thread_;
};

}  // namespace qw::sdk
