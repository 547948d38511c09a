#pragma once
// Steps a world at a fixed frame time, with a fake wall clock that advances with it (to the
// nearest tick of the frame time run so far; setting the clock meanwhile moves it on from there).
// The headless session (automation scripts, screenshots) steps its world through it.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/device/clock.hpp"

namespace qw {

class HeadlessRunner {
  public:
    explicit HeadlessRunner(World& world, float frameTime = 1.f / 60.f,
                            FakeClock* wallClock = nullptr)
        : world_(world), frameTime_(frameTime), wallClock_(wallClock) {}

    // Called before each step (input) and after it (drawing), in the order added.
    void AddBeforeFrame(std::function<void()> fn) { before_.push_back(std::move(fn)); }
    void AddAfterFrame(std::function<void()> fn) { after_.push_back(std::move(fn)); }

    void RunFrame();
    void RunFrames(int count);
    // Runs whole frames until at least seconds of game time have passed.
    void RunSeconds(double seconds);

    float frameTime() const { return frameTime_; }
    void SetFrameTime(float dt) { frameTime_ = dt; }
    World& world() { return world_; }
    FakeClock* wallClock() { return wallClock_; }

  private:
    World& world_;
    float frameTime_;
    FakeClock* wallClock_;
    double elapsed_ = 0;  // frame time run so far
    std::int64_t ticksApplied_ = 0;
    std::vector<std::function<void()>> before_;
    std::vector<std::function<void()>> after_;
};

}  // namespace qw
