#include "platform/headless/headless_runner.hpp"

#include <cmath>

namespace qw {

void HeadlessRunner::RunFrame() {
    if (wallClock_) {
        // Rounded from the running total, so whole ticks lost to rounding never add up.
        elapsed_ += static_cast<double>(frameTime_);
        const auto total = static_cast<std::int64_t>(
            std::llround(elapsed_ * static_cast<double>(kTicksPerSecond)));
        wallClock_->SetTicks(wallClock_->NowTicks() + (total - ticksApplied_));
        ticksApplied_ = total;
    }
    for (auto& fn : before_) fn();
    world_.Step(frameTime_);
    for (auto& fn : after_) fn();
}

void HeadlessRunner::RunFrames(int count) {
    for (int i = 0; i < count; ++i) RunFrame();
}

void HeadlessRunner::RunSeconds(double seconds) {
    const double end = world_.time().time + seconds - 5e-7;
    while (world_.time().time < end) RunFrame();
}

}  // namespace qw
