#pragma once
// QueuedAnalytics: the four services as the game ships them, all writing into one durable
// event queue in the user's data folder, and, when a collector address is given, the uploader
// that sends the queue there in the background. Without a collector the queue is the record:
// a folder of newline-delimited JSON a designer can read (tools/playstats).
//
// Problems found on the queue's or the uploader's threads reach the log on the main thread,
// through `post`. Make and destroy it on the main thread.
#include <memory>
#include <string>

#include "engine/device/clock.hpp"
#include "sdk/analytics/event_queue.hpp"
#include "sdk/analytics/event_uploader.hpp"
#include "sdk/analytics/http_poster.hpp"
#include "sdk/analytics/main_thread_post.hpp"
#include "sdk/analytics/queued_services.hpp"

namespace qw::sdk {

struct QueuedAnalyticsOptions {
    // The queue's folder (for instance "<user data>/analytics").
    std::string folder;
    // Where batches go ("http://host:port/path"); empty: nowhere, the queue is the record.
    std::string collectorUrl;
    // How batches go; its collectorUrl and installId are filled in.
    UploaderOptions upload;
    // The queue's step hook and segment size (tests).
    EventQueueOptions queue;
};

class QueuedAnalytics {
  public:
    static constexpr const char* kInstallIdFile = "install-id";

    // `clock` must outlive this object; `post` hands a job to the main thread.
    QueuedAnalytics(QueuedAnalyticsOptions options, const Clock& clock, MainThreadPost post);
    ~QueuedAnalytics();
    QueuedAnalytics(const QueuedAnalytics&) = delete;
    QueuedAnalytics& operator=(const QueuedAnalytics&) = delete;

    StandardEventsService& standardEvents() { return standard_; }
    AttributionTracker& tracker() { return tracker_; }
    ProgressionService& progression() { return progression_; }
    SocialSdk& social() { return social_; }

    EventQueue& queue() { return queue_; }
    // A random id made on the first run and kept in the queue's folder; it names this install
    // to the collector.
    const std::string& installId() const { return installId_; }
    bool uploading() const { return uploader_ != nullptr; }

  private:
    static EventQueueOptions WithReporting(EventQueueOptions options, const MainThreadPost& post);
    std::string LoadInstallId();

    MainThreadPost post_;
    EventQueue queue_;
    QueuedStandardEvents standard_;
    QueuedAttributionTracker tracker_;
    QueuedProgressionService progression_;
    QueuedSocialSdk social_;
    std::string installId_;
    std::unique_ptr<HttpPoster> poster_;
    std::unique_ptr<EventUploader> uploader_;
};

}  // namespace qw::sdk
