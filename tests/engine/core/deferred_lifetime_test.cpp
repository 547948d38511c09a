// Deferred work (a timed wait, an event subscription, a held callback) must never call into
// an object that is gone, whatever is destroyed or hidden, and whenever it happens.
#include <gtest/gtest.h>

#include "engine/core/callback.hpp"
#include "engine/core/event.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"

namespace qw::test {
namespace {

constexpr float kDt = 0.05f;

class Target : public Component {
  public:
    int* hits = nullptr;
    void Hit() { ++*hits; }
};

enum class Kind { Wait, Event, Callback };
enum class Action { DestroySelf, DestroyTarget, DestroyParent, Hide };
enum class When { Before, During, After };

// The object that holds the deferred work and fires it 0.5 s after Arm.
class Host : public Component {
  public:
    Handle<Target> target;
    Event<>* shared = nullptr;
    WeakCallback<> held;
    double fireAt = -1;

    void Arm(Kind kind) {
        switch (kind) {
            case Kind::Wait:
                StartCoroutine(WaitThenHit());
                break;
            case Kind::Event:
                shared->Add(this, &Host::Relay);
                break;
            case Kind::Callback: {
                Target* t = target.get();
                held = WeakCallback<>(t, [t] { t->Hit(); });
                fireAt = world().time().time + 0.5;
                break;
            }
        }
    }
    void Relay() {
        if (Target* t = target.get()) t->Hit();
    }

  protected:
    void OnUpdate() override {
        if (fireAt >= 0 && world().time().time + 1e-6 >= fireAt) {
            fireAt = -1;
            held();
        }
    }

  private:
    Task WaitThenHit() {
        co_await WaitSeconds(0.5f);
        if (Target* t = target.get()) t->Hit();
    }
};

struct Scene {
    World world;
    Event<> shared;
    int hits = 0;
    GameObject* parent = world.CreateObject("parent");
    GameObject* self = parent->AddChild("self");
    GameObject* targetObj = world.CreateObject("target");
    Host* host = self->AddComponent<Host>();

    Scene() {
        auto* t = targetObj->AddComponent<Target>();
        t->hits = &hits;
        host->target = t;
        host->shared = &shared;
    }
    void Apply(Action a) {
        switch (a) {
            case Action::DestroySelf:
                world.Destroy(self);
                break;
            case Action::DestroyTarget:
                world.Destroy(targetObj);
                break;
            case Action::DestroyParent:
                world.Destroy(parent);
                break;
            case Action::Hide:
                self->SetActive(false);
                break;
        }
    }
    // Frames until game time t; the shared event is raised at 0.5 s, like the wait fires.
    void RunTo(double t) {
        while (world.time().time + 1e-6 < t) {
            world.Step(kDt);
            if (std::abs(world.time().time - 0.5) < 1e-6) shared.Raise();
        }
    }
};

using Row = std::tuple<Kind, Action, When>;

class DeferredLifetime : public ::testing::TestWithParam<Row> {};

// Only two rows reach the target after the change: work that already ran (After), and an
// event subscription of a hidden host, since hiding does not unsubscribe.
int ExpectedHits(Kind kind, Action action, When when) {
    if (when == When::After) return 1;
    if (kind == Kind::Event && action == Action::Hide) return 1;
    return 0;
}

TEST_P(DeferredLifetime, NeverCallsIntoWhatIsGone) {
    const auto [kind, action, when] = GetParam();
    LogCapture logs;  // a wait armed on a hidden host is refused with an error line
    Scene s;
    if (when == When::Before) {
        s.Apply(action);
        s.host->Arm(kind);  // destroy is deferred: the host is still there this frame
    } else {
        s.host->Arm(kind);
        s.RunTo(when == When::During ? 0.25 : 0.75);
        s.Apply(action);
    }
    s.RunTo(1.5);
    s.shared.Raise();  // a late raise must not reach a destroyed host either
    const int late = kind == Kind::Event && action == Action::Hide ? 1 : 0;
    EXPECT_EQ(s.hits, ExpectedHits(kind, action, when) + late);
}

std::string RowName(const ::testing::TestParamInfo<Row>& p) {
    static const char* kinds[] = {"wait", "event", "callback"};
    static const char* actions[] = {"destroy_self", "destroy_target", "destroy_parent", "hide"};
    static const char* whens[] = {"before", "during", "after"};
    const auto [k, a, w] = p.param;
    return std::string(kinds[static_cast<int>(k)]) + "_" + actions[static_cast<int>(a)] + "_" +
           whens[static_cast<int>(w)];
}

INSTANTIATE_TEST_SUITE_P(
    Table, DeferredLifetime,
    ::testing::Combine(::testing::Values(Kind::Wait, Kind::Event, Kind::Callback),
                       ::testing::Values(Action::DestroySelf, Action::DestroyTarget,
                                         Action::DestroyParent, Action::Hide),
                       ::testing::Values(When::Before, When::During, When::After)),
    RowName);

class SelfDestroyer : public Component {
  public:
    int calls = 0;
    void Handle() {
        ++calls;
        world().Destroy(&gameObject());
    }
};

TEST(DeferredLifetime, HandlerDestroyingItsObjectDuringARaiseIsCalledOnce) {
    World world;
    Event<> ev;
    auto* a = world.CreateObject("a")->AddComponent<SelfDestroyer>();
    auto* b = world.CreateObject("b")->AddComponent<SelfDestroyer>();
    ev.Add(a, &SelfDestroyer::Handle);
    ev.Add(b, &SelfDestroyer::Handle);
    ev.Raise();
    EXPECT_EQ(a->calls, 1);
    EXPECT_EQ(b->calls, 1);
    world.Step(kDt);
    ev.Raise();
    EXPECT_EQ(ev.size(), 0u);
}

TEST(DeferredLifetime, DestroyInsideDestroyHookIsFlushedInTheSameFrame) {
    class Chain : public Component {
      public:
        GameObject* next = nullptr;
        void OnDestroy() override {
            if (next) world().Destroy(next);
        }
    };
    World world;
    GameObject* a = world.CreateObject("a");
    GameObject* b = world.CreateObject("b");
    Handle<GameObject> hb = b;
    a->AddComponent<Chain>()->next = b;
    world.Destroy(a);
    world.Step(kDt);
    EXPECT_EQ(world.rootCount(), 0u);
    EXPECT_FALSE(hb);
}

TEST(DeferredLifetime, DelayedDestroyHappensAtItsTimeAndHandlesGoNull) {
    World world;
    GameObject* obj = world.CreateObject("obj");
    Handle<GameObject> h = obj;
    world.Destroy(obj, 0.5f);
    for (int i = 0; i < 9; ++i) world.Step(kDt);
    EXPECT_TRUE(h);
    world.Step(kDt);
    EXPECT_FALSE(h);
}

}  // namespace
}  // namespace qw::test
