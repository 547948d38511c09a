#pragma once
// ScriptedAdService: an ad service that does what it is told, for tests and the headless
// driver. Loads succeed or fail by plan (or wait until a report is delivered by hand), shows end
// the way they are told to, and every report can be delayed by frames, sent twice, or handed
// over from a worker thread, which is how a real ad network calls back. Whatever it does, the
// reports reach the game only through the main-thread queue, at the start of a frame.
//
//   auto ads = std::make_shared<ScriptedAdService>(world.mainThread());
//   ads->FailNextLoads(2);                       // then loads succeed again
//   ads->showEnding = ScriptedAdService::ShowEnding::CloseThenReward;
//   ads->Deliver(AdFormat::Rewarded, AdReport::Closed);  // by hand, to the newest rewarded ad
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "sdk/ads/ad_service_base.hpp"

namespace qw::sdk {

class ScriptedAdService final : public AdServiceBase {
  public:
    // How a show goes on after it opened.
    enum class ShowEnding {
        RewardThenClose,  // a rewarded ad reports its reward, then both close
        CloseThenReward,  // the close comes first, the reward after it (rewarded ads)
        CloseEarly,       // closed before the end: no reward
        FailToShow,       // the show fails at once, nothing opens
        Hold,             // opens, then waits for reports delivered by hand
    };
    enum class LoadOutcome { Succeed, Fail, Hold };

    explicit ScriptedAdService(std::shared_ptr<MainThreadQueue> mainThread);
    ~ScriptedAdService() override;

    // --- what it is told ---
    // The next n loads (of one format, or of any) end so; after the plan, loads end by
    // defaultLoad. A load follows its format's plan first, then the plan for any format.
    void FailNextLoads(int n) { PlanLoads(LoadOutcome::Fail, n); }
    void SucceedNextLoads(int n) { PlanLoads(LoadOutcome::Succeed, n); }
    void PlanLoads(LoadOutcome outcome, int n, std::optional<AdFormat> format = {});
    void ClearLoadPlan() { loadPlan_.clear(); }
    LoadOutcome defaultLoad = LoadOutcome::Succeed;
    ShowEnding showEnding = ShowEnding::RewardThenClose;
    // Start-up completes by itself unless held (then CompleteInitialization does it).
    bool holdInitialization = false;
    InitializationStatus initializationStatus;  // what start-up reports

    // --- how reports travel ---
    int delayFrames = 0;            // frames each report waits on the main thread before it arrives
    bool duplicate = false;         // every report arrives twice
    bool fromWorkerThread = false;  // reports are handed over from a thread of the service's own

    // Sends a report to the newest ad object of a format; an error text when it has none.
    std::string Deliver(AdFormat format, AdReport report, int times = 1);
    // Completes a held start-up (or one more time, when it has completed).
    void CompleteInitialization();

    // --- what it was asked ---
    struct Request {
        AdFormat format;
        std::string adUnitId;
    };
    const std::vector<Request>& loadRequests() const { return loads_; }
    const std::vector<Request>& showRequests() const { return shows_; }
    int LoadCount(AdFormat format) const;
    int ShowCount(AdFormat format) const;
    // The newest ad object of a format that the game still holds, or nullptr.
    std::shared_ptr<AdObject> Newest(AdFormat format) const;
    // A full-screen ad opened and not yet closed.
    bool IsAdOnScreen(AdFormat format) const;

    std::string StateJson() const override;

    // --- AdBackend ---
    void RequestLoad(AdObject& ad, const AdRequest& request) override;
    void RequestShow(FullScreenAd& ad) override;

  protected:
    void StartNetworks() override;
    void OnAdCreated(const std::shared_ptr<AdObject>& ad) override;

  private:
    struct Tracked {
        std::weak_ptr<AdObject> ad;
        AdFormat format;
        bool loaded = false;
        bool shown = false;
        bool onScreen = false;
    };
    Tracked* Find(const AdObject& ad);
    const Tracked* NewestTracked(AdFormat format) const;
    // Sends one report the way the options say.
    void Send(const std::weak_ptr<AdObject>& ad, AdReport report, AdError error = {});
    void NoteReport(const std::weak_ptr<AdObject>& ad, AdReport report);
    void RunOnWorker(std::function<void()> job);
    void WorkerLoop();

    struct PlannedLoad {
        LoadOutcome outcome;
        std::optional<AdFormat> format;  // empty: any format
    };
    std::deque<PlannedLoad> loadPlan_;
    std::vector<Tracked> tracked_;
    std::vector<Request> loads_;
    std::vector<Request> shows_;

    std::thread worker_;
    std::mutex workerMutex_;
    std::condition_variable workerWake_;
    std::deque<std::function<void()>> workerJobs_;
    bool stopWorker_ = false;
};

}  // namespace qw::sdk
