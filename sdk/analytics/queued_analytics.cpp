/*
 * Joins one event queue, the four services that write to it and, when there is both a collector
 * address and a poster, the uploader that empties it. Member order matters: post_ comes first
 * because the queue's problem reports and the id loading use it, and the install id is loaded
 * after the queue has opened the folder it lives in.
 */
#include "sdk/analytics/queued_analytics.hpp"

#include <cstdio>
#include <fstream>
#include <random>

#include "engine/core/log.hpp"
#include "engine/store/durable_file.hpp"

namespace qw::sdk {
namespace {

// The job holds its own copy of the line, because it runs after the caller has returned.
void LogOnMainThread(const MainThreadPost& post, LogLevel level, const std::string& line) {
    post([level, line] {
        if (level == LogLevel::Error)
            Log::Error(line);
        else
            Log::Info(line);
    });
}

// Four numbers of eight zero-padded hex digits make the 32 characters IsInstallId demands; part
// has one more for the terminating null.
std::string NewInstallId() {
    std::random_device random;
    std::string id;
    for (int i = 0; i < 4; ++i) {
        char part[9];
        std::snprintf(part, sizeof part, "%08x", static_cast<unsigned>(random()));
        id += part;
    }
    return id;
}

bool IsInstallId(const std::string& text) {
    if (text.size() != 32) return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

}  // namespace

// A handler set by the caller is kept. The default one holds a copy of post, not a reference.
EventQueueOptions QueuedAnalytics::WithReporting(EventQueueOptions options,
                                                 const MainThreadPost& post) {
    if (!options.reportProblem)
        options.reportProblem = [post](const std::string& problem) {
            LogOnMainThread(post, LogLevel::Error, problem);
        };
    return options;
}

QueuedAnalytics::QueuedAnalytics(QueuedAnalyticsOptions options, const Clock& clock,
                                 MainThreadPost post)
    : post_(std::move(post)),
      queue_(options.folder, clock, WithReporting(std::move(options.queue), post_)),
      standard_(queue_),
      tracker_(queue_),
      progression_(queue_),
      social_(queue_, post_),
      installId_(LoadInstallId()) {
    if (options.collectorUrl.empty()) return;
    poster_ = MakeHttpPoster();
    if (!poster_) {
        LogOnMainThread(post_, LogLevel::Info,
                        "this build sends no analytics to a collector; the events stay in the "
                        "record on the device");
        return;
    }
    options.upload.collectorUrl = options.collectorUrl;
    options.upload.installId = installId_;
    uploader_ =
        std::make_unique<EventUploader>(queue_, *poster_, std::move(options.upload),
                                        [post = post_](LogLevel level, const std::string& line) {
                                            LogOnMainThread(post, level, line);
                                        });
}

QueuedAnalytics::~QueuedAnalytics() {
    // Joins the uploader's thread while the queue and the poster it refers to still exist.
    uploader_.reset();
}

std::string QueuedAnalytics::LoadInstallId() {
    const std::string path = queue_.folder() + "/" + kInstallIdFile;
    std::ifstream in(path);
    std::string id;
    if (in && std::getline(in, id) && IsInstallId(id)) return id;
    // True only when a line was read that is not an id; a missing or empty file leaves the stream
    // failed and simply gets a new id.
    const bool existed = static_cast<bool>(in);
    id = NewInstallId();
    std::string error;
    if (existed) {
        const std::string aside = path + ".damaged";
        // Must come before the write below, which would replace the damaged file at the same path.
        std::rename(path.c_str(), aside.c_str());
        LogOnMainThread(post_, LogLevel::Error,
                        "the analytics install id '" + path + "' is damaged; it is kept as '" +
                            aside + "' and a new one is made");
    }
    // On failure the new id is still returned, but the next start will not find it.
    if (!WriteFileDurably(path, id + "\n", error))
        LogOnMainThread(
            post_, LogLevel::Error,
            "storing the analytics install id failed: " + error + "; this run uses one of its own");
    return id;
}

}  // namespace qw::sdk
