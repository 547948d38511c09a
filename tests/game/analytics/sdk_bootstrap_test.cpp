// The outside services coming up with the game: the holder that lives once per process, the
// social SDK's start and its app activations, the attribution tracker's gateway.
#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "game/analytics/an_manager.hpp"
#include "game/analytics/analytics_services.hpp"
#include "game/analytics/net_sdk_manager.hpp"
#include "game/analytics/social_log.hpp"
#include "sdk/analytics/fake_analytics.hpp"

namespace qw::game {
namespace {

using Calls = std::vector<std::string>;

// Members are destroyed in reverse order, which would take the log and the fake away before the
// world. The destructor therefore empties the world first, while the components can still reach
// both.
struct Services {
    World world;
    sdk::FakeAnalytics fake;
    LogCapture log;

    Services() { InstallAnalyticsServices(world, fake); }
    ~Services() { world.DestroyAllNow(); }
};

// A holder as a scene places it: NetSdkManager on a root, its list below it, switched off.
GameObject* PlaceHolder(World& world, std::vector<GameObject*>* listed = nullptr) {
    // Created switched off so that the manager does not start before its list is filled; the
    // SetActive(true) below starts it with everything in place.
    GameObject* root = world.CreateObject("NetSdkManager", nullptr, false);
    GameObject* first = root->AddChild("first", false);
    GameObject* second = root->AddChild("second", false);
    root->AddComponent<NetSdkManager>()->activeObjs = {first, second};
    if (listed) *listed = {first, second};
    root->SetActive(true);
    return root;
}

// The holder is found through static state shared by the whole process, so the order matters: the
// first scene's holder claims the place, and the second scene's finds it taken and destroys itself
// without touching its list.
TEST(NetSdkManager, TheFirstSwitchesOnItsListAndOutlivesSceneLoadsALaterOneRemovesItself) {
    World world;
    std::vector<GameObject*> firstList, laterList;
    world.RegisterScene(0, [&](World& w) { PlaceHolder(w, &firstList); });
    world.RegisterScene(1, [&](World& w) { PlaceHolder(w, &laterList); });
    ASSERT_TRUE(world.LoadSceneNow(0));
    ASSERT_TRUE(NetSdkManager::HasInstance());
    EXPECT_TRUE(firstList[0]->activeSelf());
    EXPECT_TRUE(firstList[1]->activeSelf());

    ASSERT_TRUE(world.LoadSceneNow(1));
    EXPECT_TRUE(firstList[0]->activeInHierarchy()) << "the first holder lives on";
    EXPECT_FALSE(laterList[0]->activeSelf()) << "a later holder switches nothing on";
    // The later holder's child is marked along with its root, but both are still there until the
    // next step, which is why the roots are counted after it.
    EXPECT_TRUE(laterList[0]->isDestroying());
    world.Step(0.1f);
    std::size_t holders = 0;
    for (std::size_t i = 0; i < world.rootCount(); ++i)
        holders += world.root(i)->name() == "NetSdkManager" ? 1 : 0;
    EXPECT_EQ(holders, 1u);

    // Destroying the living holder has to clear the static instance, or the next test in this
    // process would find a holder that no longer exists.
    world.DestroyAllNow();
    EXPECT_FALSE(NetSdkManager::HasInstance());
}

// The list puts b before a, so switching on by name would fail the test.
TEST(NetSdkManager, ItsListIsSwitchedOnInListOrder) {
    Services s;
    GameObject* root = s.world.CreateObject("NetSdkManager", nullptr, false);
    std::vector<std::string> order;
    struct Noter : Component {
        std::vector<std::string>* order = nullptr;
        // Runs when the object first becomes active. The children start switched off, so the order
        // pointer can still be set after AddComponent.
        void OnCreate() override { order->push_back(gameObject().name()); }
    };
    GameObject* b = root->AddChild("b", false);
    GameObject* a = root->AddChild("a", false);
    b->AddComponent<Noter>()->order = &order;
    a->AddComponent<Noter>()->order = &order;
    root->AddComponent<NetSdkManager>()->activeObjs = {b, a};
    root->SetActive(true);
    EXPECT_EQ(order, (std::vector<std::string>{"b", "a"}));
}

// Once this returns, the component's start has already run and talked to the SDK, so callers can
// look at the fake's calls without stepping the world.
GameObject* AddSocialLog(World& world) {
    GameObject* obj = world.CreateObject("AnManager", nullptr, false);
    obj->AddComponent<SocialLog>();
    obj->SetActive(true);
    return obj;
}

TEST(SocialLog, StartingWithTheSdkUpActivatesTheAppAtOnce) {
    Services s;
    // Completed before the component exists, so its start finds the SDK up and skips Init. The
    // initialized line belongs to a start the component asked for itself, hence none here.
    s.fake.CompleteSocialInit();
    AddSocialLog(s.world);
    EXPECT_EQ(s.fake.calls(), Calls{"social ActivateApp"});
    EXPECT_FALSE(s.log.HasInfo(SocialLog::kInitializedLine));
}

TEST(SocialLog, StartingTheSdkActivatesTheAppAndSaysSoOnceItIsUp) {
    Services s;
    AddSocialLog(s.world);
    // Init only asks; the activation and the log line wait for the completion that the fake
    // delivers by hand below.
    EXPECT_EQ(s.fake.calls(), Calls{"social Init"});
    s.fake.CompleteSocialInit();
    EXPECT_EQ(s.fake.calls(), (Calls{"social Init", "social ActivateApp"}));
    EXPECT_EQ(s.log.info(), Calls{std::string(SocialLog::kInitializedLine)});
}

// A resume while the SDK is not up goes through Init again. Both requests are answered by the one
// completion, so the app is activated twice, but only the request made at the start writes the
// line.
TEST(SocialLog, AResumeBeforeTheFirstStartEndedAsksAgainWithoutTheLine) {
    Services s;
    AddSocialLog(s.world);
    s.world.SetApplicationPaused(true);
    s.world.SetApplicationPaused(false);
    EXPECT_EQ(s.fake.calls(), (Calls{"social Init", "social Init"}));
    s.fake.CompleteSocialInit();
    EXPECT_EQ(s.fake.calls(),
              (Calls{"social Init", "social Init", "social ActivateApp", "social ActivateApp"}));
    EXPECT_EQ(s.log.info(), Calls{std::string(SocialLog::kInitializedLine)});
}

TEST(SocialLog, PauseReportsNothingAndEachResumeActivatesTheApp) {
    Services s;
    s.fake.CompleteSocialInit();
    AddSocialLog(s.world);
    // Drops the activation made at the start, leaving only what pausing and resuming send.
    s.fake.ClearCalls();
    s.world.SetApplicationPaused(true);
    EXPECT_TRUE(s.fake.calls().empty());
    s.world.SetApplicationPaused(false);
    s.world.SetApplicationPaused(true);
    s.world.SetApplicationPaused(false);
    EXPECT_EQ(s.fake.calls(), (Calls{"social ActivateApp", "social ActivateApp"}));
}

// The SDK still holds the completion of the first Init when the component is destroyed. When it
// arrives it must notice that its component is gone and neither activate the app nor log.
TEST(SocialLog, AStartThatEndsAfterTheComponentIsGoneDoesNothing) {
    Services s;
    GameObject* obj = AddSocialLog(s.world);
    s.world.Destroy(obj);
    s.world.Step(0.1f);
    s.fake.CompleteSocialInit();
    EXPECT_EQ(s.fake.calls(), Calls{"social Init"});
    EXPECT_TRUE(s.log.info().empty());
}

TEST(SocialLog, AFailingSdkIsLoggedAndTheGameGoesOn) {
    Services s;
    // Set before the component is added, since its start makes the first call to the SDK.
    s.fake.FailService("social", "no social network");
    EXPECT_NO_THROW(AddSocialLog(s.world));
    EXPECT_EQ(s.log.errors(), Calls{"no social network"});
}

// The count of one is sent as valueToSum ahead of the given parameters, which keep their order.
// The explicit string and 64-bit integer types pick the parameter's kind.
TEST(SocialLog, AppEventsCountOneAndCarryTheirParameters) {
    Services s;
    s.fake.CompleteSocialInit();
    SocialLog* social = AddSocialLog(s.world)->GetComponent<SocialLog>();
    s.fake.ClearCalls();
    social->Log("opened_shop");
    social->Log("bought", {{"item", std::string("lives")}, {"coins", std::int64_t{1000}}});
    EXPECT_EQ(s.fake.calls(), (Calls{"social LogAppEvent opened_shop {valueToSum=1}",
                                     "social LogAppEvent bought {valueToSum=1, item=lives, "
                                     "coins=1000}"}));
}

TEST(AnManager, ItsCreationStartsTheProgressionServiceAndItSendsTrackerEvents) {
    Services s;
    GameObject* obj = s.world.CreateObject("AnManager");
    // The object is already active, so adding the component starts it at once.
    obj->AddComponent<AnManager>();
    EXPECT_EQ(s.fake.calls(), Calls{"progression Initialize"});
    // LogEvent is static and goes through the living manager, so one must exist by now.
    AnManager::LogEvent("adsdk_init_start");
    AnManager::LogEvent("adsdk_init_end", {{"time", std::int64_t{3}}, {"note", std::string("x")}});
    EXPECT_EQ(s.fake.CallsOf("attribution"),
              (Calls{"attribution TrackEvent adsdk_init_start",
                     "attribution TrackEvent adsdk_init_end {time=3, note=x}"}));
    s.world.DestroyAllNow();
    // The static pointer has to be cleared on destruction, or later static calls would reach a
    // dead object.
    EXPECT_EQ(AnManager::ins, nullptr);
}

TEST(AnManager, ItsEventsAreCaughtAFailureOrAMissingManagerIsLogged) {
    Services s;
    // No manager exists yet: the event is dropped with an error that names the class, and the
    // caller carries on.
    AnManager::LogEvent("adsdk_init_start");
    EXPECT_TRUE(s.log.HasError("AnManager"));
    s.world.CreateObject("AnManager")->AddComponent<AnManager>();
    s.fake.FailService("attribution", "tracker down");
    EXPECT_NO_THROW(AnManager::LogEvent("adsdk_init_end", {{"time", std::int64_t{1}}}));
    EXPECT_TRUE(s.log.HasError("tracker down"));
}

}  // namespace
}  // namespace qw::game
