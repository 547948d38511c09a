// One frame of engine work for a busy scene: 2,000 active objects with components,
// 500 running tweens and 500 running timed waits.
#include <benchmark/benchmark.h>

#include "engine/core/world.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tween_system.hpp"

namespace {

// Writes a changed rotation on each update, so no step can find these transforms unchanged.
class Spinner : public qw::Component {
  protected:
    void OnUpdate() override {
        auto& t = transform();
        t.SetLocalRotation(t.localRotation() + 1.f);
    }
};

class Waiter : public qw::Component {
  public:
    int ticks = 0;
    // Never finishes, so a started wait stays in the count reported at the end. All waits have the
    // same length and start on the first frame, so they fall due together, about every 15 steps of
    // 1/60 s.
    qw::Task Loop() {
        for (;;) {
            co_await qw::WaitSeconds(0.25f);
            ++ticks;
        }
    }

  protected:
    void OnFirstFrame() override { StartCoroutine(Loop()); }
};

struct BusyScene {
    qw::World world;
    BusyScene() {
        // 40 groups of 50: a realistic depth of 3.
        int waiters = 0;
        int tweens = 0;
        for (int g = 0; g < 40; ++g) {
            qw::GameObject* group = world.CreateObject("group" + std::to_string(g));
            // 49 items and their group make 50 objects, and 40 groups make 2,000.
            for (int i = 0; i < 49; ++i) {
                qw::GameObject* o = group->AddChild("item" + std::to_string(i));
                o->AddComponent<Spinner>();
                // 13 of the 49 indices pass, so the limit of 500 is reached in the 39th group (38
                // * 13 = 494).
                if (waiters < 500 && i % 4 == 0) {
                    o->AddComponent<Waiter>();
                    ++waiters;
                }
                // 24 odd indices per group reach the limit in the 21st group, so the later groups
                // have no tweens.
                if (tweens < 500 && i % 2 == 1) {
                    qw::DOLocalMove(o->transform(), {100, 50, 0}, 2.f)
                        .SetLoops(-1, qw::LoopType::Yoyo);
                    ++tweens;
                }
            }
        }
    }
};

void BM_EngineFrame(benchmark::State& state) {
    BusyScene scene;
    scene.world.Step(1.f / 60.f);  // first frames
    for (auto _ : state) scene.world.Step(1.f / 60.f);
    state.counters["waits"] = static_cast<double>(scene.world.coroutines().size());
    state.counters["tweens"] = static_cast<double>(qw::TweenSystem::Of(scene.world).liveCount());
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
