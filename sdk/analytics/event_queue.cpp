/*
 * Keeps events on disk as numbered JSON lines until they are accepted. Append writes to the newest
 * segment file, which is named by its first seq; Pending reads back the lines after the accepted
 * mark; Accept stores a new mark and then deletes the segments it covers. Opening rebuilds the
 * state from the mark and the segment files. mutex_ guards the seqs, the segment list and the list
 * of unsynced files, while Pending, Accept and SyncDirty do their file work outside it. Append
 * returns before its line is synced; a background thread, Sync or the destructor does that.
 */
#include "sdk/analytics/event_queue.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"
#include "engine/store/durable_file.hpp"
#include "engine/store/user_data_dir.hpp"
#include "sdk/analytics/analytics_error.hpp"

namespace qw::sdk {
namespace {

// This must match the first bytes EventLine writes. If the two drift apart, stored lines read as
// damaged.
constexpr std::string_view kSeqPrefix = "{\"seq\":";

#ifdef __EMSCRIPTEN__
// The browser build has no threads, and its files live in memory until the page copies the
// user's data folder to the browser's storage: there is nothing to sync in the background.
constexpr bool kSyncInBackground = false;
#else
constexpr bool kSyncInBackground = true;
#endif

std::string ErrnoText(int error) {
    return std::strerror(error);
}

// The seq a stored line begins with; 0 when it does not begin like one.
std::uint64_t SeqOfLine(std::string_view line) {
    // A line starting {"seq":57, gives 57. The comma is required, so a number cut short or too
    // large for 64 bits gives 0, which no event has because Append starts from lastSeq_ + 1.
    if (line.substr(0, kSeqPrefix.size()) != kSeqPrefix) return 0;
    line.remove_prefix(kSeqPrefix.size());
    std::uint64_t seq = 0;
    const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), seq);
    if (error != std::errc() || end == line.data() + line.size() || *end != ',') return 0;
    return seq;
}

// The first seq in a segment's file name; 0 when the name is not a segment's.
std::uint64_t FirstSeqOfName(std::string_view name) {
    // The comparison is <= so that at least one character is left for the number between prefix
    // and suffix.
    if (name.size() <= EventQueue::kSegmentPrefix.size() + EventQueue::kSegmentSuffix.size() ||
        name.substr(0, EventQueue::kSegmentPrefix.size()) != EventQueue::kSegmentPrefix ||
        name.substr(name.size() - EventQueue::kSegmentSuffix.size()) != EventQueue::kSegmentSuffix)
        return 0;
    name.remove_prefix(EventQueue::kSegmentPrefix.size());
    name.remove_suffix(EventQueue::kSegmentSuffix.size());
    std::uint64_t seq = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), seq);
    // The number must fill the whole middle part: 000000000041 gives 41, while 41x gives 0 and the
    // file is left alone.
    return error == std::errc() && end == name.data() + name.size() ? seq : 0;
}

// The whole file; false with the reason when it cannot be read (a missing file reads empty).
bool ReadWhole(const std::string& path, std::string& text, std::string& error) {
    text.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // A missing file counts as empty, which serves a first start without a mark and a segment
        // that Accept deleted after Pending took its list.
        if (errno == ENOENT) return true;
        error = "opening '" + path + "' failed (" + ErrnoText(errno) + ")";
        return false;
    }
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = "reading '" + path + "' failed (" + ErrnoText(errno) + ")";
            ::close(fd);
            return false;
        }
        if (n == 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return true;
}

// Calls fn(line, number) for every complete line of text (a tail without newline is left out).
template <class Fn>
void ForEachCompleteLine(std::string_view text, Fn&& fn) {
    // For "a\nb\nc" this calls fn with "a", 1 and "b", 2. The tail "c" may be a line still being
    // written, so it is not passed on.
    std::size_t start = 0;
    int number = 1;
    for (std::size_t end; (end = text.find('\n', start)) != std::string_view::npos;
         start = end + 1, ++number)
        fn(text.substr(start, end - start), number);
}

std::string TimeText(const LocalDateTime& t) {
    char text[40];
    // Fields are padded with zeros, so 42 milliseconds end the text as .042. The text carries no
    // offset from UTC.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d.%03d", t.year, t.month, t.day,
                  t.hour, t.minute, t.second, t.millisecond);
    return text;
}

nlohmann::ordered_json ValueJson(const EventValue& value) {
    return std::visit([](const auto& v) { return nlohmann::ordered_json(v); }, value);
}

std::string EventLine(std::uint64_t seq, const LocalDateTime& time, std::string_view service,
                      std::string_view event, const EventEntries& params) {
    nlohmann::ordered_json line;
    // The seq has to be added first: ordered_json keeps insertion order, and SeqOfLine looks for
    // it at the start of the line.
    line["seq"] = seq;
    line["time"] = TimeText(time);
    line["service"] = service;
    line["event"] = event;
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    // A repeated key keeps its first position but takes the last value. With no entries, params is
    // stored as an empty object.
    for (const EventEntry& entry : params) values[entry.key] = ValueJson(entry.value);
    line["params"] = std::move(values);
    // Text that is not UTF-8 is stored with replacement characters rather than refused.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

}  // namespace

// A segment file open for appending; closed when the last holder lets go.
struct EventQueue::Segment {
    std::string path;
    int fd = -1;
    // Counts the bytes of whole lines only, so it is also the length Append cuts the file back to
    // after a failed write.
    std::size_t size = 0;

    ~Segment() {
        if (fd >= 0) ::close(fd);
    }
};

EventQueue::EventQueue(std::string folder, const Clock& clock, EventQueueOptions options)
    : folder_(std::move(folder)), clock_(clock), options_(std::move(options)) {
    while (folder_.size() > 1 && folder_.back() == '/') folder_.pop_back();
    // A failed opening is reported after the lock is released and doesn't stop construction: the
    // queue stays closed, and Append tries to open it again.
    bool opened = false;
    {
        std::lock_guard lock(mutex_);
        opened = TryOpen();
    }
    if (!opened) Report(openError_);
    // The thread starts last, when the state it reads has been set up. Without it, written
    // segments wait in unsynced_ for Sync or the destructor.
    if (kSyncInBackground) syncer_ = std::thread([this] { SyncLoop(); });
}

EventQueue::~EventQueue() {
    {
        std::lock_guard lock(mutex_);
        // Set under the lock so that SyncLoop can't miss it between testing its condition and
        // going to sleep.
        stopping_ = true;
    }
    syncWanted_.notify_all();
    if (syncer_.joinable()) syncer_.join();
    // After the join nothing else syncs, so this last pass covers what the thread left when it saw
    // stopping_.
    SyncDirty();
}

// Must be called with mutex_ held. A failure leaves the queue closed with its reason in
// openError_, and clears the half-built segment list so that a later attempt starts anew.
bool EventQueue::TryOpen() {
    try {
        segments_.clear();
        Open();
        open_ = true;
        openError_.clear();
    } catch (const AnalyticsError& e) {
        segments_.clear();
        active_.reset();
        openError_ = e.what();
    }
    return open_;
}

void EventQueue::Open() {
    std::string error;
    if (!MakeFolders(folder_, 0700, error))
        throw AnalyticsError("the analytics queue folder '" + folder_ +
                             "' is not available: " + error);
    RemoveStaleTemporaries();
    LoadAccepted();
    DIR* dir = ::opendir(folder_.c_str());
    if (!dir)
        throw AnalyticsError("reading the analytics queue folder '" + folder_ + "' failed (" +
                             ErrnoText(errno) + ")");
    while (const dirent* entry = ::readdir(dir))
        if (const std::uint64_t first = FirstSeqOfName(entry->d_name)) segments_.push_back(first);
    ::closedir(dir);
    // readdir gives no order, while the code below and TakeAcceptedSegments rely on ascending
    // first seqs.
    std::sort(segments_.begin(), segments_.end());

    // Numbering goes on from the mark even when its segments are gone: with a mark of 57 and no
    // segment files, the next event gets 58.
    lastSeq_ = accepted_;
    if (!segments_.empty()) {
        const std::string last = SegmentPath(segments_.back());
        // The tail must go before the file is appended to again, or the next event would be joined
        // to the broken line and both lost.
        CutHalfWrittenTail(last);
        lastSeq_ = std::max(lastSeq_, LastSeqIn(last, segments_.back()));
    }
    // Segments left by a removal that a crash cut short.
    RemoveFiles(TakeAcceptedSegments());
    if (!segments_.empty()) {
        SegmentPtr last = StartSegment(segments_.back());
        // A last segment that is already full is not reopened for writing; the next Append then
        // starts a new one.
        if (last->size < options_.segmentBytes) active_ = std::move(last);
    }
}

void EventQueue::RemoveStaleTemporaries() {
    DIR* dir = ::opendir(folder_.c_str());
    // Silence is enough here, because Open reads the same folder soon after and throws if it
    // can't.
    if (!dir) return;
    const std::string prefix = std::string(kAcceptedFile) + ".tmp-";
    while (const dirent* entry = ::readdir(dir))
        if (std::strncmp(entry->d_name, prefix.c_str(), prefix.size()) == 0)
            ::unlinkat(::dirfd(dir), entry->d_name, 0);
    ::closedir(dir);
}

void EventQueue::LoadAccepted() {
    const std::string path = folder_ + "/" + std::string(kAcceptedFile);
    std::string text, error;
    if (!ReadWhole(path, text, error)) throw AnalyticsError(error);
    // An empty or missing mark is not treated as damage and leaves the accepted seq as it is.
    if (text.empty()) return;
    std::uint64_t seq = 0;
    const auto [end, parseError] = std::from_chars(text.data(), text.data() + text.size(), seq);
    const std::string_view rest(end, static_cast<std::size_t>(text.data() + text.size() - end));
    // The mark is a decimal number with at most one newline after it: "57\n" and "57" both pass,
    // "57x" does not.
    if (parseError != std::errc() || (rest != "\n" && !rest.empty())) {
        // Sent twice is better than never sent: every stored event counts as not accepted.
        const std::string aside = path + ".damaged";
        const bool kept = ::rename(path.c_str(), aside.c_str()) == 0;
        Report("the analytics queue's accepted mark '" + path +
               "' is damaged; every stored event counts as not yet accepted" +
               (kept ? " (the file is kept as '" + aside + "')" : ""));
        return;
    }
    accepted_ = storedAccepted_ = seq;
}

void EventQueue::CutHalfWrittenTail(const std::string& path) {
    std::string text, error;
    if (!ReadWhole(path, text, error)) throw AnalyticsError(error);
    if (text.empty() || text.back() == '\n') return;
    // Keeps everything up to and including the last newline: "ab\ncd" has it at index 2, so 3
    // bytes stay. Without a newline the file is cut to nothing.
    const std::size_t keep = text.rfind('\n') == std::string::npos ? 0 : text.rfind('\n') + 1;
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0 || ::ftruncate(fd, static_cast<off_t>(keep)) != 0 || ::fsync(fd) != 0) {
        // errno is saved first because close may change it.
        const int failure = errno;
        if (fd >= 0) ::close(fd);
        throw AnalyticsError("cutting the half-written event off '" + path + "' failed (" +
                             ErrnoText(failure) + ")");
    }
    ::close(fd);
    Report("the analytics queue dropped a half-written event at the end of '" + path +
           "' (its writer was stopped in the middle)");
}

std::uint64_t EventQueue::LastSeqIn(const std::string& path, std::uint64_t firstSeq) const {
    std::string text, error;
    if (!ReadWhole(path, text, error)) throw AnalyticsError(error);
    // A segment without a readable line counts as ending just before its first seq: an empty one
    // named for 41 gives 40, so the next event is 41 and fits the file's name.
    std::uint64_t last = firstSeq - 1;
    ForEachCompleteLine(
        text, [&](std::string_view line, int) { last = std::max(last, SeqOfLine(line)); });
    return last;
}

std::string EventQueue::SegmentPath(std::uint64_t firstSeq) const {
    // Seq 41 is written as 000000000041 between prefix and suffix, and FirstSeqOfName reads it
    // back. Twelve digits are a minimum width, so larger seqs are not cut.
    char name[64];
    std::snprintf(name, sizeof name, "%.*s%012llu%.*s", static_cast<int>(kSegmentPrefix.size()),
                  kSegmentPrefix.data(), static_cast<unsigned long long>(firstSeq),
                  static_cast<int>(kSegmentSuffix.size()), kSegmentSuffix.data());
    return folder_ + "/" + name;
}

EventQueue::SegmentPtr EventQueue::StartSegment(std::uint64_t firstSeq) {
    auto segment = std::make_shared<Segment>();
    segment->path = SegmentPath(firstSeq);
    // The same flags serve a new segment and one reopened at start-up. O_APPEND puts writes at the
    // current end of the file, also after Append has cut it back.
    segment->fd = ::open(segment->path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (segment->fd < 0)
        throw AnalyticsError("opening the analytics queue file '" + segment->path + "' failed (" +
                             ErrnoText(errno) + ")");
    struct stat st {};
    if (::fstat(segment->fd, &st) == 0) segment->size = static_cast<std::size_t>(st.st_size);
    return segment;
}

std::uint64_t EventQueue::Append(std::string_view service, std::string_view event,
                                 const EventEntries& params) {
    std::function<void()> listener;
    std::uint64_t seq = 0;
    {
        std::lock_guard lock(mutex_);
        // A queue that failed to open is tried again on each Append, so it recovers once the
        // folder becomes available.
        if (!open_ && !TryOpen()) throw AnalyticsError(openError_);
        seq = lastSeq_ + 1;
        const std::string line = EventLine(seq, clock_.Now(), service, event, params);
        // The size is tested before writing, so a segment may pass the limit by its last line:
        // with a limit of 1000 and 990 bytes used, a line of 200 still goes in, and the next event
        // starts a new segment.
        if (active_ && active_->size >= options_.segmentBytes) active_.reset();
        if (!active_) {
            active_ = StartSegment(seq);
            segments_.push_back(seq);
            // A new file's name lives in the folder, so the folder needs a sync of its own besides
            // the file's.
            folderUnsynced_ = true;
            Step("segment:created");
        }
        // Copied because active_ may be reset below before the error message is built.
        const std::string path = active_->path;
        std::size_t written = 0;
        while (written < line.size()) {
            // write may take only part of the line, so the loop goes on from what was written. A
            // result of 0 is treated as a full disk rather than tried forever.
            const ssize_t n = ::write(active_->fd, line.data() + written, line.size() - written);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                const int failure = n < 0 ? errno : ENOSPC;
                // Take back what was written. When that fails too, the cut line stays behind
                // as a tail without newline in a segment that takes nothing more, and its seq
                // is used up so that no later segment gets the same name.
                if (written > 0 &&
                    ::ftruncate(active_->fd, static_cast<off_t>(active_->size)) != 0) {
                    active_.reset();
                    lastSeq_ = seq;
                }
                throw AnalyticsError("writing to the analytics queue file '" + path + "' failed (" +
                                     ErrnoText(failure) + ")");
            }
            written += static_cast<std::size_t>(n);
        }
        active_->size += line.size();
        // The seq counts as used only once the whole line is written. After a failure that was
        // taken back, the next event gets the same number.
        lastSeq_ = seq;
        if (std::find(unsynced_.begin(), unsynced_.end(), active_) == unsynced_.end())
            unsynced_.push_back(active_);
        // The listener is copied under the lock and called after it is released, so it may call
        // Pending or other locking methods.
        listener = appendListener_;
        Step("append:written");
    }
    syncWanted_.notify_one();
    if (listener) listener();
    return seq;
}

std::vector<QueuedEvent> EventQueue::Pending(std::size_t maxCount) const {
    std::vector<std::uint64_t> segments;
    std::uint64_t accepted = 0, last = 0;
    {
        std::lock_guard lock(mutex_);
        if (!open_) return {};
        // The snapshot lets Append go on while files are read. Lines written after it have a seq
        // above last and are left for a later call.
        segments = segments_;
        accepted = accepted_;
        last = lastSeq_;
    }
    std::vector<QueuedEvent> events;
    for (std::size_t i = 0; i < segments.size() && events.size() < maxCount; ++i) {
        if (i + 1 < segments.size() && segments[i + 1] - 1 <= accepted) continue;
        const std::string path = SegmentPath(segments[i]);
        std::string text, error;
        if (!ReadWhole(path, text, error)) {
            Report(error);
            break;  // later events wait until this one can be read
        }
        ForEachCompleteLine(text, [&](std::string_view line, int number) {
            // This return leaves the callback only, so the remaining lines of the segment are
            // still walked, without effect.
            if (events.size() >= maxCount) return;
            const std::uint64_t seq = SeqOfLine(line);
            if (seq != 0 && (seq <= accepted || seq > last)) return;
            if (seq == 0 || !nlohmann::json::accept(line)) {
                const std::string where = path + ":" + std::to_string(number);
                bool first = false;
                {
                    std::lock_guard lock(mutex_);
                    // Pending meets the same damaged line again on later calls; remembering its
                    // place keeps it to one report per queue object.
                    first = reportedDamage_.insert(where).second;
                }
                if (first) Report("a damaged line of the analytics queue is skipped: " + where);
                return;
            }
            events.push_back({seq, std::string(line)});
        });
    }
    return events;
}

void EventQueue::Accept(std::uint64_t seq) {
    {
        std::lock_guard lock(mutex_);
        if (!open_) return;
        // A seq beyond the last event is lowered to it, so that events not yet written can't count
        // as accepted: with 120 as the last, 500 becomes 120. A seq at or below the mark changes
        // nothing.
        seq = std::min(seq, lastSeq_);
        if (seq <= accepted_) return;
        accepted_ = seq;
    }
    // The mark must be on disk before files go. If storing throws, no segment is removed; if the
    // process stops in between, Open removes the covered segments next time.
    StoreAccepted(seq);
    std::vector<std::uint64_t> removable;
    {
        std::lock_guard lock(mutex_);
        removable = TakeAcceptedSegments();
    }
    RemoveFiles(removable);
}

void EventQueue::StoreAccepted(std::uint64_t seq) {
    const std::string path = folder_ + "/" + std::string(kAcceptedFile);
    std::string error;
    if (!WriteFileDurably(path, std::to_string(seq) + "\n", error,
                          [this] { Step("accept:before-rename"); }))
        throw AnalyticsError("storing what the collector accepted failed: " + error);
    {
        std::lock_guard lock(mutex_);
        // Raised only after the durable write, since TakeAcceptedSegments deletes by this value
        // and not by accepted_.
        storedAccepted_ = seq;
    }
    Step("accept:stored");
}

// Expects mutex_ to be held and takes the covered segments off the list; the caller deletes the
// files. With segments 1, 41 and 90, last seq 120 and a stored mark of 95, the first two end at 40
// and 89 and go, while the third ends at 120 and stays.
std::vector<std::uint64_t> EventQueue::TakeAcceptedSegments() {
    // Only what the accepted mark on disk covers may go: a seq must never be given out twice.
    const std::uint64_t covered = storedAccepted_;
    std::size_t keepFrom = 0;
    for (std::size_t i = 0; i < segments_.size(); ++i) {
        const std::uint64_t lastInSegment =
            i + 1 < segments_.size() ? segments_[i + 1] - 1 : lastSeq_;
        if (lastInSegment > covered) break;
        keepFrom = i + 1;
    }
    // When every segment goes, the one being written goes too, so the next Append must start a new
    // file instead of writing to a deleted one.
    if (keepFrom == segments_.size()) active_.reset();
    std::vector<std::uint64_t> removable(segments_.begin(),
                                         segments_.begin() + static_cast<long>(keepFrom));
    segments_.erase(segments_.begin(), segments_.begin() + static_cast<long>(keepFrom));
    return removable;
}

void EventQueue::RemoveFiles(const std::vector<std::uint64_t>& removable) {
    for (std::uint64_t first : removable) {
        const std::string path = SegmentPath(first);
        // A file that is already gone is as good as removed. Other failures are reported, and the
        // remaining files are still tried.
        if (::unlink(path.c_str()) != 0 && errno != ENOENT)
            Report("removing the accepted events '" + path + "' failed (" + ErrnoText(errno) + ")");
        Step("accept:segment-removed");
    }
    if (!removable.empty()) {
        if (const int failure = SyncFolder(folder_))
            Report("syncing the analytics queue folder failed (" + ErrnoText(failure) + ")");
    }
}

bool EventQueue::isOpen() const {
    std::lock_guard lock(mutex_);
    return open_;
}

std::uint64_t EventQueue::lastSeq() const {
    std::lock_guard lock(mutex_);
    return lastSeq_;
}

std::uint64_t EventQueue::acceptedSeq() const {
    std::lock_guard lock(mutex_);
    return accepted_;
}

void EventQueue::SetAppendListener(std::function<void()> listener) {
    std::lock_guard lock(mutex_);
    appendListener_ = std::move(listener);
}

void EventQueue::Sync() {
    SyncDirty();
}

void EventQueue::SyncLoop() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        // The condition is tested before sleeping, so a segment added while SyncDirty ran is
        // picked up even though its notification came when nobody was waiting.
        syncWanted_.wait(lock, [this] { return stopping_ || !unsynced_.empty(); });
        if (stopping_) break;
        lock.unlock();
        SyncDirty();
        lock.lock();
    }
}

void EventQueue::SyncDirty() {
    std::vector<SegmentPtr> segments;
    bool folder = false;
    {
        std::lock_guard lock(mutex_);
        // Taking the list under the lock and syncing outside it keeps Append from waiting for the
        // disk. A segment written to meanwhile is listed again, and the shared pointers keep files
        // open even if Accept has deleted them.
        segments.swap(unsynced_);
        std::swap(folder, folderUnsynced_);
    }
    for (const SegmentPtr& segment : segments)
        if (::fdatasync(segment->fd) != 0)
            Report("syncing the analytics queue file '" + segment->path + "' failed (" +
                   ErrnoText(errno) + ")");
    if (folder) {
        if (const int failure = SyncFolder(folder_))
            Report("syncing the analytics queue folder failed (" + ErrnoText(failure) + ")");
    }
}

void EventQueue::Step(std::string_view name) const {
    // Some steps run with mutex_ held, such as those in Append, so the hook must not call the
    // queue's locking methods.
    if (options_.stepHook) options_.stepHook(name);
}

void EventQueue::Report(const std::string& problem) const {
    // Opening may report with mutex_ held, so this callback must not call back into the queue
    // either.
    if (options_.reportProblem)
        options_.reportProblem(problem);
    else
        Log::Error(problem);
}

}  // namespace qw::sdk
