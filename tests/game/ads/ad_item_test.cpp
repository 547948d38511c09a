/*
 * Checks the state machine in AdItem: which trigger moves which status, and what it calls, raises
 * and schedules on the way. A recording unit runs through every pair of state and trigger, where a
 * pair without a table row must change nothing except the remembered load. The remaining tests
 * mostly use the fixture's own units on the scripted service and follow the back-off, the reload
 * after a close and the show context through game time.
 */
#include "game/ads/ad_item.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/ads/ad_fixture.hpp"

namespace qw::game::test {
namespace {

// A unit that writes down what the state machine asks of it.
class RecordingUnit final : public AdItem {
  public:
    // The unit keeps only a reference, so the log has to outlive it.
    explicit RecordingUnit(std::vector<std::string>& log) : log_(log) { adId = "recording"; }

  protected:
    void OnInit() override { log_.push_back("OnInit"); }
    void OnLoad() override { log_.push_back("OnLoad"); }
    void OnShow(const void*) override { log_.push_back("OnShow"); }
    void OnClose() override { log_.push_back("OnClose"); }

  private:
    std::vector<std::string>& log_;
};

// Each value stands for one public call that Fire makes on the unit. A new one also needs its case
// in TriggerName and Fire and its place in the triggers array of the table test, or it goes
// untested.
enum class Trigger { Init, Load, EmitLoaded, EmitLoadError, Show, EmitShowError, EmitClose };

const char* TriggerName(Trigger t) {
    switch (t) {
        case Trigger::Init:
            return "Init";
        case Trigger::Load:
            return "Load";
        case Trigger::EmitLoaded:
            return "EmitLoaded";
        case Trigger::EmitLoadError:
            return "EmitLoadError";
        case Trigger::Show:
            return "Show";
        case Trigger::EmitShowError:
            return "EmitShowError";
        case Trigger::EmitClose:
            return "EmitClose";
    }
    return "?";
}

// One recording unit with listeners on its own close event and on the manager's two game-wide
// events, all writing to one log, so that their order can be compared. Member order matters: the
// log must exist before the unit that refers to it.
struct UnitUnderTest {
    AdFixture f;
    std::vector<std::string> log;
    RecordingUnit unit{log};
    AdToken previous;
    AdToken token;
    EventToken shows = 0;
    EventToken closes = 0;

    UnitUnderTest() {
        // The starting context and attempt count are deliberately not null and not zero, so a
        // trigger that clears them without cause is noticed.
        unit.context = &previous;
        unit.retryAttempt = 3;
        unit.EventClose.Add([this](AdItem& u) {
            log.push_back(std::string("EventClose:") + AdStatusName(u.status));
        });
        // The game-wide events are static members, so the destructor must remove these two
        // listeners. Left in place, they would hold a dangling this when a later test shows or
        // closes an ad.
        shows = AdManager::EventAdShow.Add([this](AdItem& u) {
            log.push_back(std::string("EventAdShow:") + AdStatusName(u.status));
        });
        closes = AdManager::EventAdClosed.Add([this](AdItem&) { log.push_back("EventAdClosed"); });
    }
    ~UnitUnderTest() {
        AdManager::EventAdShow.Remove(shows);
        AdManager::EventAdClosed.Remove(closes);
    }

    void Fire(Trigger t) {
        switch (t) {
            case Trigger::Init:
                unit.Init();
                break;
            case Trigger::Load:
                unit.Load();
                break;
            case Trigger::EmitLoaded:
                unit.EmitLoaded();
                break;
            case Trigger::EmitLoadError:
                unit.EmitLoadError();
                break;
            case Trigger::Show:
                unit.Show(&token);
                break;
            case Trigger::EmitShowError:
                unit.EmitShowError();
                break;
            case Trigger::EmitClose:
                unit.EmitClose();
                break;
        }
        // What the manager was asked to load later, as seconds from now.
        for (double due : f.manager->PendingLoads(unit))
            log.push_back("reload+" + std::to_string(static_cast<int>(due - f.now() + 0.5)));
    }
};

TEST(AdItem, TheStateTableAndNothingElse) {
    using S = AdStatus;
    using T = Trigger;
    // One transition that is allowed, with its effects in the order they must be logged.
    struct Row {
        S from;
        T trigger;
        S to;
        std::vector<std::string> effects;
    };
    const std::vector<std::string> none;
    // Both ways a show can end share these effects. The status is already Closed when EventClose
    // is heard. The reload stands last because Fire logs it after the trigger has returned, so its
    // place here proves nothing about when it was asked for.
    const std::vector<std::string> closing = {"OnClose", "EventClose:Closed", "EventAdClosed",
                                              "reload+1"};
    // The unit starts with retryAttempt 3, so the failed load makes it 4 and the wait is 2 to the
    // power of 4, which is 16 s.
    const std::vector<Row> rows = {
        {S::None, T::Init, S::Inited, {"OnInit"}},
        {S::None, T::Load, S::None, none},  // remembered: initedLoadAd
        {S::Inited, T::Load, S::Loading, {"OnLoad"}},
        {S::Closed, T::Load, S::Loading, {"OnLoad"}},
        {S::Loading, T::EmitLoaded, S::Loaded, none},
        {S::Loading, T::EmitLoadError, S::Closed, {"reload+16"}},  // the 4th failure in a row
        {S::Loaded, T::Show, S::Show, {"EventAdShow:Show", "OnShow"}},
        {S::Show, T::EmitShowError, S::Closed, closing},
        {S::Show, T::EmitClose, S::Closed, closing},
    };
    const S states[] = {S::None, S::Inited, S::Loading, S::Loaded, S::Show, S::Closed};
    const T triggers[] = {T::Init, T::Load,          T::EmitLoaded, T::EmitLoadError,
                          T::Show, T::EmitShowError, T::EmitClose};
    // Six states and seven triggers make 42 pairs, of which nine have a row. Each pair gets a
    // fresh unit whose status is set directly, so no pair depends on another.
    for (S from : states) {
        for (T trigger : triggers) {
            const Row* row = nullptr;
            // The row stays null for a pair that the table does not list, and the checks below
            // then expect the old status and an empty log.
            for (const Row& r : rows)
                if (r.from == from && r.trigger == trigger) row = &r;
            UnitUnderTest u;
            u.unit.status = from;
            u.Fire(trigger);
            const std::string name = std::string(AdStatusName(from)) + " + " + TriggerName(trigger);
            EXPECT_EQ(u.unit.status, row ? row->to : from) << name;
            EXPECT_EQ(u.log, row ? row->effects : none) << name;
            const bool shown = row && trigger == T::Show;
            // Only a show that is accepted takes over the caller's token. An ignored show must
            // leave the previous context alone.
            EXPECT_EQ(u.unit.context, shown ? static_cast<const void*>(&u.token) : &u.previous)
                << name;
            const bool loaded = row && trigger == T::EmitLoaded;
            const bool failed = row && trigger == T::EmitLoadError;
            // From the starting 3, a load that works gives 0, a failed one gives 4, and a trigger
            // of another kind or one that is ignored leaves 3.
            EXPECT_EQ(u.unit.retryAttempt, loaded ? 0 : failed ? 4 : 3) << name;
            EXPECT_EQ(u.unit.initedLoadAd, from == S::None && trigger == T::Load) << name;
        }
    }
}

TEST(AdItem, ALoadAskedBeforeTheServiceIsUpHappensAtInitOnce) {
    UnitUnderTest u;
    u.unit.Load();
    u.unit.Load();
    EXPECT_EQ(u.unit.status, AdStatus::None);
    u.unit.Init();
    EXPECT_EQ(u.unit.status, AdStatus::Loading);
    // The wish to load is a flag and not a count, so two early calls still make one OnLoad.
    EXPECT_EQ(u.log, (std::vector<std::string>{"OnInit", "OnLoad"}));
    // The unit is Loading by now, where both calls are ignored, so the log keeps its two entries.
    u.unit.Init();
    u.unit.Load();
    EXPECT_EQ(u.log.size(), 2u);
}

TEST(AdItem, FailedLoadsBackOffTwoFourEightUpToSixtyFourAndASuccessStartsOver) {
    AdFixture f;
    f.sdk->FailNextLoads(8);
    AdReward& unit = f.reward();
    unit.Load();
    std::vector<int> waits;
    double failedAt = 0;
    int lastCount = f.sdk->LoadCount(sdk::AdFormat::Rewarded);
    // Each pass steps one frame and watches for two changes: Loading to Closed marks the failure,
    // and a higher load count marks the retry. The time between them, rounded to whole seconds, is
    // the wait.
    while (waits.size() < 7) {
        const AdStatus before = unit.status;
        f.Step();
        if (before == AdStatus::Loading && unit.status == AdStatus::Closed) failedAt = f.now();
        const int count = f.sdk->LoadCount(sdk::AdFormat::Rewarded);
        if (count != lastCount) {
            waits.push_back(static_cast<int>(f.now() - failedAt + 0.5));
            lastCount = count;
        }
    }
    EXPECT_EQ(waits, (std::vector<int>{2, 4, 8, 16, 32, 64, 64}));
    // The seventh wait ended as the eighth load went out. Its failure has not arrived yet, so the
    // count is 7 and not 8.
    EXPECT_EQ(unit.retryAttempt, 7);

    // The eighth load fails too, waits 64 s; the ninth works; then a failure waits 2 s again.
    f.Run(65);
    EXPECT_EQ(unit.status, AdStatus::Loaded);
    EXPECT_EQ(unit.retryAttempt, 0);
    f.sdk->showEnding = sdk::ScriptedAdService::ShowEnding::CloseEarly;
    f.sdk->FailNextLoads(1);
    AdToken token;
    unit.Show(&token);
    // The count is taken before the reload that follows the close by one second. That reload is
    // the load set to fail, and from retryAttempt 0 it leads to attempt 1 and a wait of 2 s.
    const int loads = f.sdk->LoadCount(sdk::AdFormat::Rewarded);
    while (f.sdk->LoadCount(sdk::AdFormat::Rewarded) == loads) f.Step();  // the reload
    f.Step();                                                             // its failure
    EXPECT_EQ(unit.status, AdStatus::Closed);
    EXPECT_EQ(unit.retryAttempt, 1);
    ASSERT_EQ(f.manager->PendingLoads(unit).size(), 1u);
    EXPECT_NEAR(f.manager->PendingLoads(unit)[0] - f.now(), 2.0, 1e-6);
}

// With retryAttempt at 5, another failure would wait 64 s, so a reload after about 1 s cannot come
// from the back-off.
TEST(AdItem, AfterACloseTheReloadComesOneSecondLaterWhateverTheBackOff) {
    AdFixture f;
    AdItemInterstitial& unit = f.interstitial();
    unit.Load();
    f.Step();
    ASSERT_EQ(unit.status, AdStatus::Loaded);
    unit.retryAttempt = 5;  // as if the back-off had grown
    f.sdk->showEnding = sdk::ScriptedAdService::ShowEnding::Hold;
    AdToken token;
    unit.Show(&token);
    f.Step();
    f.sdk->Deliver(sdk::AdFormat::Interstitial, sdk::AdReport::Closed);
    f.Step();
    ASSERT_EQ(unit.status, AdStatus::Closed);
    const double closedAt = f.now();
    const int loads = f.sdk->LoadCount(sdk::AdFormat::Interstitial);
    while (f.sdk->LoadCount(sdk::AdFormat::Interstitial) == loads) f.Step();
    // The reload can only be seen at a frame boundary, so it may be noticed up to one frame late.
    EXPECT_NEAR(f.now() - closedAt, 1.0, AdFixture::kDt + 1e-6);
    EXPECT_EQ(unit.retryAttempt, 5);  // only a load that works resets it
}

TEST(AdItem, ALoadFromAScreenWhileARetryWaitsLoadsAtOnceAndTheRetryFindsNothingToDo) {
    AdFixture f;
    f.sdk->FailNextLoads(1);
    AdReward& unit = f.reward();
    unit.Load();
    f.Step();
    ASSERT_EQ(unit.status, AdStatus::Closed);
    unit.Load();
    EXPECT_EQ(unit.status, AdStatus::Loading);
    f.Step();
    EXPECT_EQ(unit.status, AdStatus::Loaded);
    // Three seconds take the clock past the 2 s retry. It finds the unit Loaded, where Load does
    // nothing, so the count stays at 2: the failed load and the screen's own.
    f.Run(3);
    EXPECT_EQ(f.sdk->LoadCount(sdk::AdFormat::Rewarded), 2);
    EXPECT_EQ(unit.status, AdStatus::Loaded);
}

TEST(AdItem, TheContextIsTheTokenOfTheLastSuccessfulShowByIdentity) {
    AdFixture f;
    AdItemInterstitial& unit = f.interstitial();
    AdToken first;
    AdToken second;
    // Before the first show the context is null, so a null token matches it.
    EXPECT_TRUE(unit.IsContext(nullptr));
    EXPECT_FALSE(unit.IsContext(&first));

    unit.Load();
    unit.Show(&second);  // still loading: ignored
    EXPECT_TRUE(unit.IsContext(nullptr));
    f.Step();
    unit.Show(&first);
    f.Step(3);  // the scripted show closes at once
    EXPECT_EQ(unit.status, AdStatus::Closed);
    // The close does not clear the context, so a screen can still tell afterwards whether the show
    // was its own.
    EXPECT_TRUE(unit.IsContext(&first));
    EXPECT_FALSE(unit.IsContext(&second));
    const AdToken copy = first;  // the same content, another object
    EXPECT_FALSE(unit.IsContext(&copy));
}

}  // namespace
}  // namespace qw::game::test
