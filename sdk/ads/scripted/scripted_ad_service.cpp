/*
 * Plays an ad network whose answers are set in advance. RequestLoad and RequestShow record the
 * request, choose an outcome and pass its reports to Send; Deliver injects reports by the same
 * path. Send updates the tracked state at once, then routes the report through the main-thread
 * queue, optionally late, twice or by way of a worker thread. The worker shares only its job list
 * and stop flag with the rest, both under workerMutex_.
 */
#include "sdk/ads/scripted/scripted_ad_service.hpp"

#include <algorithm>
#include <utility>

#include "engine/automation/dump_json.hpp"
#include "engine/core/main_thread_queue.hpp"

namespace qw::sdk {

ScriptedAdService::ScriptedAdService(std::shared_ptr<MainThreadQueue> mainThread)
    : AdServiceBase(std::move(mainThread)) {
    // Starts as one ready network; CompleteInitialization passes on whatever this member holds by
    // then.
    initializationStatus.adapterStatusMap = {
        {"ScriptedNetwork", {AdapterState::Ready, "scripted", 0}},
    };
}

// The flag is set under the mutex so that the worker cannot miss it between testing its condition
// and going to sleep. The join has to finish before the members the worker uses are destroyed, and
// jobs still queued run first.
ScriptedAdService::~ScriptedAdService() {
    {
        const std::lock_guard<std::mutex> lock(workerMutex_);
        stopWorker_ = true;
    }
    workerWake_.notify_all();
    if (worker_.joinable()) worker_.join();
}

// Adds n entries that each serve one load; an entry without a format fits any. Zero or a negative
// n adds nothing.
void ScriptedAdService::PlanLoads(LoadOutcome outcome, int n, std::optional<AdFormat> format) {
    for (int i = 0; i < n; ++i) loadPlan_.push_back({outcome, format});
}

// With holdInitialization set, start-up stays pending until CompleteInitialization is called.
void ScriptedAdService::StartNetworks() {
    if (!holdInitialization) CompleteInitialization();
}

void ScriptedAdService::CompleteInitialization() {
    AdServiceBase::CompleteInitialization(initializationStatus);
}

// Appending keeps tracked_ in order of creation, which NewestTracked relies on when it searches
// from the back.
void ScriptedAdService::OnAdCreated(const std::shared_ptr<AdObject>& ad) {
    std::erase_if(tracked_, [](const Tracked& t) { return t.ad.expired(); });
    tracked_.push_back(Tracked{ad, ad->format()});
}

// The pointer leads into the tracked_ vector, so it must not be kept across OnAdCreated, which can
// move the entries.
ScriptedAdService::Tracked* ScriptedAdService::Find(const AdObject& ad) {
    for (Tracked& t : tracked_) {
        if (auto live = t.ad.lock(); live.get() == &ad) return &t;
    }
    return nullptr;
}

const ScriptedAdService::Tracked* ScriptedAdService::NewestTracked(AdFormat format) const {
    for (auto it = tracked_.rbegin(); it != tracked_.rend(); ++it)
        if (it->format == format && !it->ad.expired()) return &*it;
    return nullptr;
}

std::shared_ptr<AdObject> ScriptedAdService::Newest(AdFormat format) const {
    const Tracked* t = NewestTracked(format);
    return t ? t->ad.lock() : nullptr;
}

bool ScriptedAdService::IsAdOnScreen(AdFormat format) const {
    for (const Tracked& t : tracked_)
        if (t.format == format && t.onScreen && !t.ad.expired()) return true;
    return false;
}

int ScriptedAdService::LoadCount(AdFormat format) const {
    return static_cast<int>(std::count_if(loads_.begin(), loads_.end(),
                                          [&](const Request& r) { return r.format == format; }));
}

int ScriptedAdService::ShowCount(AdFormat format) const {
    return static_cast<int>(std::count_if(shows_.begin(), shows_.end(),
                                          [&](const Request& r) { return r.format == format; }));
}

// A plan entry for the ad's own format wins over a general one, even if it was added later; with
// neither, defaultLoad applies. Given a general Fail followed by a rewarded Succeed, the first
// rewarded load succeeds and the second fails.
void ScriptedAdService::RequestLoad(AdObject& ad, const AdRequest&) {
    loads_.push_back({ad.format(), ad.adUnitId()});
    LoadOutcome outcome = defaultLoad;
    auto planned = std::find_if(loadPlan_.begin(), loadPlan_.end(),
                                [&](const PlannedLoad& p) { return p.format == ad.format(); });
    if (planned == loadPlan_.end())
        planned = std::find_if(loadPlan_.begin(), loadPlan_.end(),
                               [](const PlannedLoad& p) { return !p.format; });
    if (planned != loadPlan_.end()) {
        outcome = planned->outcome;
        loadPlan_.erase(planned);
    }
    // An outcome other than these two sends nothing, which leaves the load pending until a report
    // comes through Deliver.
    const std::weak_ptr<AdObject> weak = ad.weak_from_this();
    if (outcome == LoadOutcome::Succeed) {
        Send(weak, AdReport::Loaded);
    } else if (outcome == LoadOutcome::Fail) {
        Send(weak, AdReport::FailedToLoad, {AdError::kNoFill, "no fill (scripted)"});
    }
}

void ScriptedAdService::RequestShow(FullScreenAd& ad) {
    // Recorded before the checks, so ShowCount includes shows that are refused.
    shows_.push_back({ad.format(), ad.adUnitId()});
    const std::weak_ptr<AdObject> weak = ad.weak_from_this();
    Tracked* t = Find(ad);
    if (!t || !t->loaded) {
        Send(weak, AdReport::FailedToShow, {AdError::kNotReady, "the ad is not loaded"});
        return;
    }
    if (t->shown) {
        Send(weak, AdReport::FailedToShow, {AdError::kAlreadyShown, "the ad was shown already"});
        return;
    }
    // Set before the ending is chosen, so even a scripted failure uses the ad up. Nothing here
    // clears it again, not even another load of the same object.
    t->shown = true;
    const bool rewarded = ad.format() == AdFormat::Rewarded;
    switch (showEnding) {
        case ShowEnding::RewardThenClose:
            Send(weak, AdReport::Opening);
            if (rewarded) Send(weak, AdReport::EarnedReward);
            Send(weak, AdReport::Closed);
            break;
        // The reward arrives after the close, so a listener that settles the outcome on Closed
        // alone would miss it.
        case ShowEnding::CloseThenReward:
            Send(weak, AdReport::Opening);
            Send(weak, AdReport::Closed);
            if (rewarded) Send(weak, AdReport::EarnedReward);
            break;
        case ShowEnding::CloseEarly:
            Send(weak, AdReport::Opening);
            Send(weak, AdReport::Closed);
            break;
        case ShowEnding::FailToShow:
            Send(weak, AdReport::FailedToShow, {AdError::kInternalError, "show failed (scripted)"});
            break;
        // The ad stays on screen until Deliver sends its Closed report.
        case ShowEnding::Hold:
            Send(weak, AdReport::Opening);
            break;
    }
}

// Returns an empty string on success and otherwise a message saying why nothing was sent. It goes
// around the plan and the shown check, so it can send reports in an order that a normal show would
// not produce.
std::string ScriptedAdService::Deliver(AdFormat format, AdReport report, int times) {
    const Tracked* t = NewestTracked(format);
    if (!t) return std::string("there is no ") + AdFormatName(format) + " ad object to report to";
    const std::weak_ptr<AdObject> weak = t->ad;
    AdError error;
    if (report == AdReport::FailedToLoad) error = {AdError::kNoFill, "no fill (delivered)"};
    if (report == AdReport::FailedToShow)
        error = {AdError::kInternalError, "show failed (delivered)"};
    for (int i = 0; i < times; ++i) Send(weak, report, error);
    return {};
}

// Runs when a report is sent, not when it arrives. A show requested right after a successful load
// therefore passes the loaded check, even if delayFrames still holds the Loaded report back.
void ScriptedAdService::NoteReport(const std::weak_ptr<AdObject>& ad, AdReport report) {
    auto live = ad.lock();
    Tracked* t = live ? Find(*live) : nullptr;
    if (!t) return;
    switch (report) {
        case AdReport::Loaded:
            t->loaded = true;
            break;
        case AdReport::Opening:
            t->onScreen = true;
            break;
        case AdReport::Closed:
        case AdReport::FailedToShow:
            t->onScreen = false;
            break;
        case AdReport::FailedToLoad:
        case AdReport::EarnedReward:
            break;
    }
}

namespace {

// Reports after frames more frames have started, waiting on the main thread.
void PostAfterFrames(const std::weak_ptr<MainThreadQueue>& queue, std::weak_ptr<AdObject> ad,
                     AdReport report, AdError error, int frames) {
    auto q = queue.lock();
    if (!q) return;
    if (frames <= 0) {
        AdObject::PostTo(ad, *q, report, std::move(error));
        return;
    }
    // Each pass posts itself with one frame fewer: 2 goes to 1, then 0, and then the report is
    // posted. The queue is captured weakly because a waiting job that owned its own queue would
    // keep it alive.
    q->Post([queue, ad = std::move(ad), report, error = std::move(error), frames]() mutable {
        PostAfterFrames(queue, std::move(ad), report, std::move(error), frames - 1);
    });
}

}  // namespace

// The options are read here, on the calling thread, and captured by value, so the worker reads no
// members and later changes do not touch reports already sent. The state is noted once even when
// two copies go out.
void ScriptedAdService::Send(const std::weak_ptr<AdObject>& ad, AdReport report, AdError error) {
    NoteReport(ad, report);
    const std::weak_ptr<MainThreadQueue> queue = mainThread();
    const int frames = delayFrames;
    const int copies = duplicate ? 2 : 1;
    for (int i = 0; i < copies; ++i) {
        if (fromWorkerThread) {
            // The worker touches nothing but the thread-safe queue.
            RunOnWorker([queue, ad, report, error, frames] {
                PostAfterFrames(queue, ad, report, error, frames);
            });
        } else {
            PostAfterFrames(queue, ad, report, error, frames);
        }
    }
}

void ScriptedAdService::RunOnWorker(std::function<void()> job) {
    {
        const std::lock_guard<std::mutex> lock(workerMutex_);
        workerJobs_.push_back(std::move(job));
    }
    // The thread starts with the first job. worker_ is not covered by the mutex, so calls to this
    // method must not overlap.
    if (!worker_.joinable()) worker_ = std::thread([this] { WorkerLoop(); });
    workerWake_.notify_one();
}

void ScriptedAdService::WorkerLoop() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock<std::mutex> lock(workerMutex_);
            // The condition is tested before sleeping, so a job queued before the thread got here
            // is found even though its notification has passed.
            workerWake_.wait(lock, [this] { return stopWorker_ || !workerJobs_.empty(); });
            if (workerJobs_.empty()) return;  // stopping, nothing left
            job = std::move(workerJobs_.front());
            workerJobs_.pop_front();
        }
        // Runs with the mutex released, so that new jobs can be queued meanwhile.
        job();
    }
}

// onScreen names a single format, and an interstitial wins if both are up. The loads and shows are
// totals over all formats, while plannedLoads counts the plan entries not yet used.
std::string ScriptedAdService::StateJson() const {
    auto onScreen = [this] {
        if (IsAdOnScreen(AdFormat::Interstitial)) return JsonString("interstitial");
        if (IsAdOnScreen(AdFormat::Rewarded)) return JsonString("rewarded");
        return std::string("null");
    };
    return "{\"service\":\"scripted\",\"onScreen\":" + onScreen() +
           ",\"loads\":" + std::to_string(loads_.size()) +
           ",\"shows\":" + std::to_string(shows_.size()) +
           ",\"plannedLoads\":" + std::to_string(loadPlan_.size()) + "}";
}

}  // namespace qw::sdk
