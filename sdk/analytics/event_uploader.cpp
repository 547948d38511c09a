/*
 * Runs one worker thread that reads pending events, posts them as a batch and marks them accepted,
 * until the destructor sets stop_. The append listener only sets a flag and wakes the worker.
 * mutex_ guards that flag and is released around queue calls, posts and reports, so an appending
 * thread never waits for the network.
 */
#include "sdk/analytics/event_uploader.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "sdk/analytics/analytics_error.hpp"

namespace qw::sdk {
namespace {

std::string AnswerText(const HttpAnswer& answer) {
    if (answer.status == 0) return answer.error.empty() ? "no answer" : answer.error;
    std::string text = "HTTP " + std::to_string(answer.status);
    if (!answer.error.empty()) text += ": " + answer.error;
    return text;
}

std::string SecondsText(std::chrono::milliseconds delay) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f s", static_cast<double>(delay.count()) / 1000.0);
    return text;
}

}  // namespace

// Queued lines are already JSON objects and are joined as they stand; only the install id needs
// the JSON library, for its quotes and escapes.
std::string BatchBody(const std::string& installId, const std::vector<QueuedEvent>& events) {
    std::string body = "{\"install\":" + nlohmann::json(installId).dump() + ",\"events\":[";
    for (std::size_t i = 0; i < events.size(); ++i) {
        if (i > 0) body += ',';
        body += events[i].line;
    }
    body += "]}";
    return body;
}

EventUploader::EventUploader(EventQueue& queue, HttpPoster& poster, UploaderOptions options,
                             Report report)
    : queue_(queue),
      poster_(poster),
      options_(std::move(options)),
      report_(std::move(report)),
      jitter_(options_.jitterSeed) {
    // With a size of 0 Pending would return nothing, and nothing would be sent.
    options_.batchSize = std::max<std::size_t>(options_.batchSize, 1);
    queue_.SetAppendListener([this] {
        {
            std::lock_guard lock(mutex_);
            appended_ = true;
        }
        wake_.notify_one();
    });
    thread_ = std::thread([this] { Run(); });
}

EventUploader::~EventUploader() {
    // Detached first, since the listener captures this object.
    queue_.SetAppendListener({});
    {
        // stop_ is atomic for PostJson, yet set under the lock so that the worker cannot miss it
        // between testing its condition and going to sleep.
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

bool EventUploader::WaitOrStop(std::unique_lock<std::mutex>& lock,
                               std::chrono::milliseconds delay) {
    return wake_.wait_for(lock, delay, [this] { return stop_.load(); });
}

// A delay of 2000 ms gets 0 to 500 ms extra.
std::chrono::milliseconds EventUploader::WithJitter(std::chrono::milliseconds delay) {
    std::uniform_int_distribution<long long> extra(0, delay.count() / 4);
    return delay + std::chrono::milliseconds(extra(jitter_));
}

void EventUploader::Run() {
    std::size_t batchSize = options_.batchSize;
    std::chrono::milliseconds retryDelay = options_.firstRetryDelay;
    std::uint64_t failuresInARow = 0;
    bool gather = true;  // a batch that is not full waits a moment for more events

    std::unique_lock lock(mutex_);
    while (!stop_) {
        // Cleared before the read: an event appended during Pending sets it again, and the wait
        // below then returns at once instead of sleeping on a queued event.
        appended_ = false;
        lock.unlock();
        std::vector<QueuedEvent> events = queue_.Pending(batchSize);
        lock.lock();
        if (stop_) break;
        if (events.empty()) {
            wake_.wait(lock, [this] { return stop_ || appended_; });
            gather = true;
            continue;
        }
        // The first short batch waits and is read again; with gather now false, the second read
        // goes out whatever its size.
        if (events.size() < batchSize && gather) {
            gather = false;
            if (WaitOrStop(lock, options_.gatherDelay)) break;
            continue;
        }
        lock.unlock();
        const HttpAnswer answer =
            poster_.PostJson(options_.collectorUrl, BatchBody(options_.installId, events),
                             options_.requestTimeout, stop_);
        lock.lock();
        if (stop_) break;

        if (answer.status >= 200 && answer.status < 300) {
            lock.unlock();
            try {
                // Events come oldest first, so the last seq covers the whole batch.
                queue_.Accept(events.back().seq);
            } catch (const AnalyticsError& e) {
                report_(LogLevel::Error, e.what());
            }
            ++batchesAccepted_;
            if (failuresInARow > 0)
                report_(LogLevel::Info, "analytics upload works again after " +
                                            std::to_string(failuresInARow) + " failed tries");
            lock.lock();
            failuresInARow = 0;
            retryDelay = options_.firstRetryDelay;
            gather = true;
            continue;
        }
        // The smaller size lasts for the thread's life: 100, 50, 25, 12, 6, 3, 1. A 413 for a
        // single event takes the retry path below.
        if (answer.status == 413 && batchSize > 1) {
            batchSize = std::max<std::size_t>(1, batchSize / 2);
            continue;
        }
        ++failedTries_;
        const std::chrono::milliseconds wait = WithJitter(retryDelay);
        if (failuresInARow++ == 0) {
            lock.unlock();
            report_(LogLevel::Error, "analytics upload failed (" + AnswerText(answer) +
                                         "); the events stay queued, next try in " +
                                         SecondsText(wait));
            lock.lock();
        }
        if (WaitOrStop(lock, wait)) break;
        // With the default delays the waits before jitter are 2, 4, 8 and so on to 256 s, then 300
        // s; jitter comes on top of that cap.
        retryDelay = std::min(retryDelay * 2, options_.longestRetryDelay);
    }
}

}  // namespace qw::sdk
