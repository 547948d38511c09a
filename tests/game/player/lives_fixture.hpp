#pragma once
// A world with the lives keeper on a memory store and a fake wall clock that moves only when
// the test moves it. The store can be filled before Start() as a previous run left it.
#include <cstdint>
#include <string>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/device/recording_device.hpp"
#include "engine/store/memory_pref_store.hpp"
#include "engine/store/prefs.hpp"
#include "game/player/player_live_data.hpp"

namespace qw::game::test {

struct LivesFixture {
    static constexpr float kFrame = 1.f / 64.f;

    LogCapture log;
    MemoryPrefStore store;
    ScopedPrefs prefs{store};
    RecordingDevice device;
    World world;
    PlayerLiveData* lives = nullptr;

    LivesFixture() { world.SetService<Device>(&device); }

    FakeClock& clock() { return device.fakeClock(); }
    std::int64_t now() { return clock().NowTicks(); }
    // A refill start stored `ago` seconds before now (negative: in the future).
    void StoreStartedAgo(double ago) {
        store.SetString("LiveAddStartTime",
                        std::to_string(now() - static_cast<std::int64_t>(ago * kTicksPerSecond)));
    }
    void StoreLives(int n) { store.SetInt("Live", n); }

    // Creates the keeper and runs its first frame (the first refill check).
    PlayerLiveData& Start() {
        GameObject* obj = world.CreateObject("PlayerLiveData", nullptr, false);
        lives = obj->AddComponent<PlayerLiveData>();
        obj->SetActive(true);
        world.Step(kFrame);
        return *lives;
    }
    // Game time and the wall clock moving together, as while the game runs.
    void Run(double seconds) {
        for (int i = 0, n = static_cast<int>(seconds / kFrame + 0.5); i < n; ++i) {
            clock().AdvanceSeconds(kFrame);
            world.Step(kFrame);
        }
    }
    // Seconds from the stored refill start to now.
    double StoredStartAgo() {
        const std::int64_t start = std::stoll(store.GetString("LiveAddStartTime", "0"));
        return static_cast<double>(now() - start) / kTicksPerSecond;
    }
};

}  // namespace qw::game::test
